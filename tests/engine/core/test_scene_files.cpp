// Broken scene files are reported with the file and the place inside it, and load nothing.
#include <gtest/gtest.h>

#include "engine/core/SceneFileReader.h"
#include "engine/core/SceneManager.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

using coretest::Recorder;

namespace {

struct BadScene {
    const char* what;
    const char* json;
    const char* message;  // a part of the reported problem
};

class SceneFiles : public ::testing::TestWithParam<BadScene> {
protected:
    void SetUp() override { coretest::registerCoreTestComponents(); }
};

TEST_P(SceneFiles, AreRejectedWithFileAndPlace) {
    const BadScene& c = GetParam();
    test::TestEngine t;
    t.addScene("Bad", c.json);
    eng::SceneFileReader reader(t.world(), WH_DEFAULT_ASSETS_DIR);
    try {
        reader.buildScene(t.engine().scenes().fileOf("Bad"));
        FAIL() << "accepted: " << c.what;
    } catch (const eng::SceneFileError& e) {
        std::string all = e.what();
        EXPECT_NE(all.find("Bad.json"), std::string::npos) << all;
        EXPECT_NE(all.find(c.message), std::string::npos) << all;
    }
    // Through the scene manager nothing changes and the reason is in the log.
    t.openScene("Good", R"({"objects": [{"name": "Stay"}]})");
    t.engine().scenes().loadScene("Bad");
    t.frames(1);
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "Good");
    EXPECT_TRUE(eng::Log::contains(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFiles,
    ::testing::Values(
        BadScene{"bad JSON", R"({"objects": [ {"name": "A"} )", "not valid JSON"},
        BadScene{"no objects list", R"({"things": []})", "expected {\"objects\""},
        BadScene{"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                 "A > components[0]: unknown component type \"Nope\""},
        BadScene{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "valu": 1}]}]})",
                 "A > Recorder: Recorder has no field \"valu\""},
        BadScene{
            "wrong type",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "value": "x"}]}]}]})",
            "A/B > Recorder.value: expected a whole number, got the text \"x\""},
        BadScene{"wrong type in a list",
                 R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "numbers": [1, true]}]}]})",
                 "Recorder.numbers: [1]: expected a whole number"},
        BadScene{"missing object",
                 R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "other": "A**/A*"}]}]})",
                 "Recorder.other: no object \"A**/A*\""},
        BadScene{"missing prefab", R"({"objects": [{"prefab": "NoSuchPrefab"}]})", "NoSuchPrefab"},
        BadScene{"object without a name", R"({"objects": [{"components": []}]})",
                 "objects[0]: an object needs a \"name\""},
        BadScene{"unknown layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", "A.layer: unknown layer"},
        BadScene{"a check of the type",
                 R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "value": -1}]}]})",
                 "value must not be negative"},
        BadScene{"position of the wrong shape", R"({"objects": [{"name": "A", "position": [1]}]})", "A.position"}));

TEST(SceneFilesGood, ReferencesAndPrefabsResolve) {
    coretest::registerCoreTestComponents();
    test::TestEngine t;
    t.openScene("Refs", R"({"objects": [
      {"name": "A**", "children": [{"name": "A*", "active": false}]},
      {"name": "User", "components": [{"type": "Recorder", "other": "A**/A*", "peer": "Peer", "label": "한글 이름", "numbers": [1, 2]}]},
      {"name": "Peer", "components": [{"type": "Recorder"}]}
    ]})");
    auto* r = t.world().find("User")->getComponent<Recorder>();
    EXPECT_EQ(r->other.get(), t.world().findPath("A**/A*"));
    EXPECT_EQ(r->peer.get(), t.world().find("Peer")->getComponent<Recorder>());
    EXPECT_EQ(r->label, "한글 이름");
    EXPECT_EQ(r->numbers, (std::vector<int>{1, 2}));
}

}  // namespace
