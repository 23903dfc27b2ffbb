// Scripted walks go round what blocks the way: the prologue's walk-off leads the child and
// the dog from wherever they stand to the yard's gate and out, never across a blocked cell
// of the scene's own navigation grid.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/explore/Grid.h"
#include "game/explore/ScriptedWalk.h"
#include "support/TestEngine.h"

using game::ScriptedWalk;

namespace {

class YardRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = false, .withPhysics = true});
        ASSERT_TRUE(t->engine().scenes().loadNow("Story0-1"));
        t->frames(1);
        grid = t->world().findPath("A**/A*")->getComponent<game::Grid>();
        ASSERT_TRUE(grid && grid->grid);
    }
    std::unique_ptr<test::TestEngine> t;
    game::Grid* grid = nullptr;
};

TEST_F(YardRoutes, FromAnywhereInTheYardTheWayOutGoesRoundEverythingToTheGate) {
    const eng::Vec2 gate(0, -6.5f);  // on the path, just inside the gate
    struct Start {
        const char* where;
        eng::Vec2 at;
    };
    for (Start s : {Start{"where the scene puts her", {0, -1.5f}}, Start{"by the dog house", {9.5f, -4.5f}},
                    Start{"behind the vegetable bed", {-12.5f, -1.5f}}, Start{"by the well", {-13.5f, 0.5f}},
                    Start{"in the right-hand corner by the wall", {15.5f, -6.5f}},
                    Start{"on the porch step's edge", {-2, 2.6f}}}) {
        auto route = ScriptedWalk::routeThrough(*grid, s.at, gate);
        ASSERT_TRUE(route) << s.where;
        eng::Vec2 from = s.at;
        for (eng::Vec2 next : *route) {
            // a start on a blocked cell (the step) is walked out of: test from the first free point on
            if (grid->NodeFromWorldPoint(from)->walkable) {
                EXPECT_TRUE(ScriptedWalk::staysFree(*grid, from, next))
                    << s.where << ": " << from.x << "," << from.y << " to " << next.x << "," << next.y;
            }
            from = next;
        }
        EXPECT_EQ(route->back(), gate) << s.where;
    }
    EXPECT_TRUE(ScriptedWalk::staysFree(*grid, gate, {0, -11.49f})) << "the child's way out, down the path";
    EXPECT_TRUE(ScriptedWalk::staysFree(*grid, gate + eng::Vec2(1, 0), {1, -9.5f})) << "the dog's, beside her";
}

TEST_F(YardRoutes, StraightDownFromBesideTheGateWouldCrossTheWallAndABlockedTargetHasNoRoute) {
    EXPECT_FALSE(ScriptedWalk::staysFree(*grid, {5, -3}, {5, -11.49f})) << "the stone wall blocks";
    EXPECT_FALSE(ScriptedWalk::routeThrough(*grid, {0, -1.5f}, {-2, 5})) << "inside the house";
    auto same = ScriptedWalk::routeThrough(*grid, {0.2f, -1.4f}, {0.3f, -1.3f});
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, std::vector<eng::Vec2>{eng::Vec2(0.3f, -1.3f)}) << "within one cell: straight to the point";
}

}  // namespace
