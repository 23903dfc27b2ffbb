// Scene changes, background loading and finding objects.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

using coretest::Recorder;
using eng::SceneObject;

namespace {

// Exercises scene changes, background loads and lookups on a TestEngine that the fixture makes
// anew for each test. The setup adds two scenes and opens One at once, without running a frame, so
// a test can look up objects straight away. Changes asked for later wait for a frame to run, which
// is why the tests step frames between a request and its checks.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::registerCoreTestComponents();
        t.addScene("One", R"({"objects": [
          {"name": "Keeper", "components": [{"type": "Recorder", "value": 1}]},
          {"name": "Local", "tag": "Thing", "components": [{"type": "Recorder"}],
           "children": [{"name": "Hidden", "active": false, "tag": "Thing"}, {"name": "Shown", "tag": "Thing"}]}
        ]})");
        t.addScene("Two", R"({"objects": [{"name": "Fresh", "components": [{"type": "Recorder", "value": 2}]}]})");
        t.engine().scenes().loadNow("One");
    }
    test::TestEngine t;
};

TEST_F(Scenes, LoadReplacesObjectsAtTheEndOfTheFrameSurvivorsKeepTheirFields) {
    auto& w = t.world();
    SceneObject* keeper = w.find("Keeper");
    w.keepAcrossScenes(*keeper);
    // The file gives Keeper the value 1, so 42 after the change proves it is the same object and
    // not one built again.
    keeper->getComponent<Recorder>()->value = 42;
    // The Ref turns false once its object is gone, where a plain pointer would dangle.
    eng::Ref<eng::SceneObject> local = w.find("Local")->ref();
    t.engine().scenes().loadScene("Two");
    EXPECT_TRUE(local) << "nothing changes before the end of the frame";
    t.frames(1);
    EXPECT_FALSE(local);
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "Two");
    ASSERT_NE(w.find("Keeper"), nullptr);
    EXPECT_EQ(w.find("Keeper")->getComponent<Recorder>()->value, 42);
    EXPECT_NE(w.find("Fresh"), nullptr);
}

TEST_F(Scenes, AnUnknownOrMissingSceneIsLoggedAndChangesNothing) {
    t.engine().scenes().loadScene("NoSuchScene");
    // This one is a known scene whose file is missing, the other a name that was not added; both
    // get the same message.
    t.engine().scenes().addScene("Listed", "does-not-exist.json");
    t.engine().scenes().loadScene("Listed");
    t.frames(1);
    EXPECT_TRUE(eng::Log::contains("scene not found: NoSuchScene"));
    EXPECT_TRUE(eng::Log::contains("scene not found: Listed"));
    EXPECT_EQ(t.engine().scenes().activeSceneName(), "One");
    EXPECT_NE(t.world().find("Local"), nullptr);
}

TEST_F(Scenes, BackgroundLoadHoldsActivationUntilAllowed) {
    auto& sm = t.engine().scenes();
    sm.setSimulatedLoadSeconds(0.2);
    auto load = sm.loadSceneAsync("Two");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    t.frames(3);
    EXPECT_LT(load->progress(), 0.9f);
    // Past the simulated 0.2 seconds the loading part is complete, but with activation held back
    // the progress reaches 0.9 and isDone stays false.
    t.seconds(0.3);
    EXPECT_GE(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    t.frames(10);
    EXPECT_EQ(sm.activeSceneName(), "One") << "held back";
    load->allowSceneActivation = true;
    t.frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(sm.activeSceneName(), "Two");
}

TEST_F(Scenes, FindLooksAtActiveObjectsInHierarchyOrder) {
    auto& w = t.world();
    // Three objects in One have this tag; Hidden is inactive and left out.
    auto all = w.findAllWithTag("Thing");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "Local");
    EXPECT_EQ(all[1]->name(), "Shown");
    EXPECT_EQ(w.find("Hidden"), nullptr);
    SceneObject* local = w.find("Local");
    EXPECT_EQ(local->firstChild()->name(), "Hidden") << "first child whether active or not";
    EXPECT_EQ(local->children().size(), 2u);
    EXPECT_EQ(w.findComponent<Recorder>()->object().name(), "Keeper");
    EXPECT_EQ(w.findComponents<Recorder>().size(), 2u);
}

}  // namespace
