// Scene data at the edges of the number range: sorting far from the origin and grids with
// absurd cell sizes give a sound result or a message that says what is wrong.
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/SceneFileReader.h"
#include "game/explore/DepthSort.h"
#include "support/TestEngine.h"

namespace {

TEST(DepthSortEdges, OrdersStayInOrderAndInRangeFarFromTheOrigin) {
    struct Case {
        float y;
        int offset;
        int order;
    };
    const Case cases[] = {
        {1.5f, 0, -30},        {1.5f, 2, -28},
        {1.2e8f, 0, INT_MIN},                          // -2.4e9 does not fit: held at the end of the range
        {-1.2e8f, 0, INT_MAX}, {-1.2e8f, 5, INT_MAX},  // the offset cannot push it over
        {1e30f, -5, INT_MIN},  {-1e30f, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) EXPECT_EQ(game::DepthSort::orderFor(c.y, c.offset), c.order) << c.y << " " << c.offset;
    // Higher up is never in front of lower down.
    int last = INT_MAX;
    for (float y : {-1e30f, -1e9f, -1.07e8f, -1e3f, 0.0f, 1e3f, 1.07e8f, 1e9f, 1e30f}) {
        const int order = game::DepthSort::orderFor(y, 0);
        EXPECT_LE(order, last) << y;
        last = order;
    }
}

TEST(GridEdges, CellSizesOutOfAllProportionSayWhatIsWrong) {
    struct Case {
        const char* grid;
        const char* message;
    };
    const Case cases[] = {
        {R"("gridWorldSize": [20, 10], "nodeRadius": 1e-30)", "Grid has more than four million cells"},
        {R"("gridWorldSize": [3e38, 3e38], "nodeRadius": 1)", "Grid has more than four million cells"},
        {R"("gridWorldSize": [20, 10], "nodeRadius": 100)", "Grid.gridWorldSize is smaller than one cell"},
        {R"("gridWorldSize": [20, 10], "nodeRadius": 0)", "Grid.nodeRadius must be above 0"},
    };
    for (const Case& c : cases) {
        test::TestEngine t;
        t.addScene("G",
                   std::string(R"({"objects": [{"name": "A*", "components": [{"type": "Grid", )") + c.grid + "}]}]}");
        eng::SceneFileReader reader(t.world(), WH_DEFAULT_ASSETS_DIR);
        try {
            reader.buildScene(t.engine().scenes().fileOf("G"));
            ADD_FAILURE() << "accepted " << c.grid;
        } catch (const eng::SceneFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
