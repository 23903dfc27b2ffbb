// Broken scene files are reported with the file and the place inside it, and load nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/SceneFileReader.h"
#include "engine/core/SceneManager.h"
#include "support/Nesting.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

using coretest::Recorder;

namespace {

// Builds scenes from JSON text and checks both refusals and good results. A BadScene row is tried
// twice: read directly, where a SceneFileError has to name the file and the place, and then
// through the scene manager, which has to log the problem and keep the scene that is open.
// Separate tests cover the object limit over a chain of prefabs and the resolving of references in
// a valid scene.
struct BadScene {
    const char* what;
    const char* json;
    const char* message;  // a part of the reported problem
};

class SceneFiles : public ::testing::TestWithParam<BadScene> {
protected:
    // Rows name Recorder by type, so it must be registered before a file is read; the helper
    // returns early when it already is.
    void SetUp() override { coretest::registerCoreTestComponents(); }
};

TEST_P(SceneFiles, AreRejectedWithFileAndPlace) {
    const BadScene& c = GetParam();
    test::TestEngine t;
    t.addScene("Bad", c.json);
    eng::SceneFileReader reader(t.world(), WH_DEFAULT_ASSETS_DIR);
    try {
        reader.buildScene(t.engine().scenes().fileOf("Bad"));
        // FAIL returns from the test, so the scene manager half below runs only after the expected
        // exception type was caught.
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

// Files that nest far beyond anything real: each must be an error, not a stack overflow.
std::string nestedChildren(int levels) {
    return R"({"objects": [)" + test::nested(R"({"name": "N", "children": [)", levels, R"({"name": "Leaf"})", "]}") +
           "]}";
}
// BadScene stores bare char pointers, so the long texts live in constants with static lifetime; a
// temporary string's c_str() would dangle by the time the tests run.
const std::string kDeepChildren = nestedChildren(100);
const std::string kDeeperChildren = nestedChildren(10000);
const std::string kDeepJson = R"({"objects": [{"name": "A", "comment": )" + test::nested("[", 200000, "", "]") + "}]}";

// Two limits, found at two stages. 1e400 does not fit a double (about 1.8e308), so the error gives
// the place in the JSON, objects[0].position[0]. 1e39 fits a double but not a float, so it shows
// up only when the value is taken as a position, and the error gives the object and field,
// A.position.
INSTANTIATE_TEST_SUITE_P(
    Numbers, SceneFiles,
    ::testing::Values(BadScene{"beyond a double", R"({"objects": [{"name": "A", "position": [1e400, 0]}]})",
                               "at objects[0].position[0]: a number beyond the range of a double: 1e400"},
                      BadScene{"beyond a double in a component",
                               R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "value": -1e999}]}]})",
                               "at objects[0].components[0].value: a number beyond the range of a double"},
                      BadScene{"beyond a float", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})",
                               "A.position: expected a number from -3.4e38 to 3.4e38, got the number 1e+39"},
                      BadScene{"rotation beyond a float", R"({"objects": [{"name": "A", "rotation": -1e300}]})",
                               "A.rotation: expected a number from -3.4e38 to 3.4e38"}));

// One level of children opens two brackets, so 100 levels come to 203 with the outer pair and the
// leaf. That is under the 256 allowed for JSON, which leaves the limit of 64 nested objects to
// stop it. With 10000 levels the JSON limit comes first.
INSTANTIATE_TEST_SUITE_P(Nesting, SceneFiles,
                         ::testing::Values(BadScene{"100 levels of children", kDeepChildren.c_str(),
                                                    "N/N/N > children[0]: objects nest deeper than 64 levels"},
                                           BadScene{"10000 levels of children", kDeeperChildren.c_str(),
                                                    "nested deeper than 256 levels"},
                                           BadScene{"200000 levels of lists", kDeepJson.c_str(),
                                                    "at objects[0].comment" /* then [0][0]... */}));

// In "a/../../x" the first .. cancels a and the second leaves the folder, so looking only at the
// start of a name is not enough. The last row has the same rule apply to a component's Prefab
// field when the scene is read, not only to a "prefab" entry.
INSTANTIATE_TEST_SUITE_P(
    PrefabNames, SceneFiles,
    ::testing::Values(BadScene{"up out of the folder", R"({"objects": [{"prefab": "../scenes/Story0-1"}]})",
                               "prefab name \"../scenes/Story0-1\" must be a name inside the prefab folder"},
                      BadScene{"an absolute path", R"({"objects": [{"prefab": "/etc/passwd"}]})",
                               "prefab name \"/etc/passwd\" must be a name inside the prefab folder"},
                      BadScene{"up in the middle", R"({"objects": [{"prefab": "a/../../x"}]})",
                               "must be a name inside the prefab folder"},
                      BadScene{"a field naming a prefab outside",
                               R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "spawn": "../x"}]}]})",
                               "Recorder.spawn: prefab name \"../x\" must be a name inside the prefab folder"}));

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

// 16 one-line prefabs that each include the next twice would make 2^16 objects.
TEST(SceneFileLimits, APrefabChainThatDoublesStopsAtTheObjectLimit) {
    test::TestEngine t;
    const std::string assets = test::freshTempDir("prefab-chain");
    std::filesystem::create_directories(assets + "/prefabs");
    // P0 to P14 hold one object with two copies of the next prefab, and P15 is a single object.
    // Prefab Pn thus makes 2^(16-n) - 1 objects: P14 makes 3, P0 makes 65535.
    for (int i = 0; i < 16; ++i) {
        const std::string next = "P" + std::to_string(i + 1);
        std::ofstream(assets + "/prefabs/P" + std::to_string(i) + ".json")
            << (i == 15 ? std::string(R"({"objects": [{"name": "End"}]})")
                        : R"({"objects": [{"name": "N", "children": [{"prefab": ")" + next + R"("}, {"prefab": ")" +
                              next + R"("}]}]})");
    }
    std::ofstream(assets + "/Chain.json") << R"({"objects": [{"prefab": "P0"}]})";
    eng::SceneFileReader reader(t.world(), assets);
    try {
        reader.buildScene(assets + "/Chain.json");
        FAIL() << "accepted 65535 objects";
    } catch (const eng::SceneFileError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 10000 objects in one scene or prefab"), std::string::npos)
            << e.what();
        // The text matches P1 and also P10 to P15, so the check does not depend on which of those
        // files the limit is reached in.
        EXPECT_NE(std::string(e.what()).find(assets + "/prefabs/P1"), std::string::npos)
            << "names the prefab file it was reading: " << e.what();
    }
    // A chain within the limits builds.
    std::ofstream(assets + "/Short.json") << R"({"objects": [{"prefab": "P10"}]})";
    // P10 makes 2^6 - 1 = 63 objects, but the returned list has only the one root.
    EXPECT_EQ(reader.buildScene(assets + "/Short.json").size(), 1u);
}

TEST(SceneFilesGood, ReferencesAndPrefabsResolve) {
    coretest::registerCoreTestComponents();
    test::TestEngine t;
    t.openScene("Refs", R"({"objects": [
      {"name": "A**", "children": [{"name": "A*", "active": false}]},
      {"name": "User", "components": [{"type": "Recorder", "other": "A**/A*", "peer": "Peer", "label": "한글 이름", "numbers": [1, 2]}]},
      {"name": "Peer", "components": [{"type": "Recorder"}]}
    ]})");
    // User names Peer, which comes later in the file, and A*, which is inactive, so references
    // cannot be looked up while objects are still being made or among active ones only.
    auto* r = t.world().find("User")->getComponent<Recorder>();
    EXPECT_EQ(r->other.get(), t.world().findPath("A**/A*"));
    EXPECT_EQ(r->peer.get(), t.world().find("Peer")->getComponent<Recorder>());
    EXPECT_EQ(r->label, "한글 이름");
    EXPECT_EQ(r->numbers, (std::vector<int>{1, 2}));
}

}  // namespace
