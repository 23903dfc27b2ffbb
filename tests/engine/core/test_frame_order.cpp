// One frame, every step of it: the engine's frame order as the game relies on it. Each step
// leaves a note in one list, and the list of a frame in which everything happens at once is
// compared as a whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string>& notes() {
    static std::vector<std::string> n;
    return n;
}

// Notes every hook of its object, and a sequence step in every frame after its first.
class FrameNotes : public eng::Component {
protected:
    void note(const std::string& what) { notes().push_back(object().name() + ":" + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void beforeFirstFrame() override {
        note("start");
        startSequence(EveryFrame(), "EveryFrame");
    }
    void physicsTick() override { note("physics"); }
    void onTriggerEnter(const eng::Collision& c) override { note("trigger:" + (c.other ? c.other->name() : "?")); }
    void onObjectTouch() override { note("touch"); }
    void frameTick() override { note("tick"); }
    void lateTick() override { note("late"); }

private:
    eng::Sequence EveryFrame() {
        while (true) {
            co_await eng::nextFrame();
            note("resume");
        }
    }
};

// The input step and the scene change, as a layer of the engine sees them.
class FrameSteps : public eng::EngineModule {
public:
    const char* moduleName() const override { return "frame steps"; }
    void processInput() override { notes().push_back("input"); }
    void onSceneReplaced() override { notes().push_back("scene loaded"); }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        auto& r = eng::ComponentRegistry::instance();
        if (!r.find("FrameNotes")) r.component<FrameNotes>("FrameNotes");
        // 50 frames a second: exactly one physics step a frame.
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPhysics = true, .fps = 50});
        t->engine().addModule(std::make_unique<FrameSteps>());
        auto& screen = t->engine().screen();  // 100 pixels a unit, the world origin mid-screen
        screen.screenToWorld = [](eng::Vec2 p) -> std::optional<eng::Vec3> {
            return eng::Vec3((p.x - 960) / 100, (540 - p.y) / 100, -10);
        };
        screen.worldToScreen = [](eng::Vec3 w) -> std::optional<eng::Vec2> {
            return eng::Vec2(w.x * 100 + 960, 540 - w.y * 100);
        };
        notes().clear();
    }
    void TearDown() override {
        t.reset();
        notes().clear();
    }
    std::unique_ptr<test::TestEngine> t;
};

TEST_F(FrameOrder, EveryStepOfOneFrameInItsPlace) {
    t->addScene("Next", R"({"objects": [{"name": "Arrival", "components": [{"type": "FrameNotes"}]}]})");
    t->openScene("Here", R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider2D", "size": [2, 2], "isTrigger": true}, {"type": "FrameNotes"}]},
      {"name": "Bird", "position": [-6, 0, 0], "components": [
         {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CircleCollider2D", "radius": 0.25}]},
      {"name": "Doomed", "components": [{"type": "FrameNotes"}]}
    ]})");
    t->frames(1);
    // Everything at once for the next frame: a body moved into the trigger, a press on the
    // zone, an object made between frames, a destroy and a scene load asked for.
    t->world().find("Bird")->transform().setPosition(eng::Vec3(0, 0, 0));
    t->input().press({1040, 460});  // (0.8, 0.8): the zone, clear of the bird
    eng::SceneObject& newcomer = t->world().create("Newcomer");
    newcomer.addComponent<FrameNotes>();
    t->world().destroy(*t->world().find("Doomed"));
    t->engine().scenes().loadScene("Next");
    notes().clear();

    t->frames(1);
    EXPECT_EQ(notes(), (std::vector<std::string>{"input",              // 1. input
                                                 "Zone:physics",       // 2. physics ticks of started components,
                                                 "Doomed:physics",     //    then the step and its contacts
                                                 "Zone:trigger:Bird",  //
                                                 "Zone:touch",         // 3. object touches
                                                 "Newcomer:start",     // 4. before the first frame
                                                 "Zone:tick",
                                                 "Doomed:tick",    // 5. frame ticks (in hierarchy order)
                                                 "Newcomer:tick",  //
                                                 "Zone:resume",    // 6. sequences, in the order they were started
                                                 "Doomed:resume",  //
                                                 "Zone:late",
                                                 "Doomed:late",     // 7. late ticks
                                                 "Newcomer:late",   //
                                                 "Doomed:disable",  // 8. deferred destroys,
                                                 "Doomed:destroy",  //
                                                 "Zone:disable",
                                                 "Zone:destroy",
                                                 "Newcomer:disable",
                                                 "Newcomer:destroy",
                                                 "Arrival:create",
                                                 "Arrival:enable",  // then the next scene replaces this one
                                                 "scene loaded"}));
}

}  // namespace
