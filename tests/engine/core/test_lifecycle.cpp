// The order in which the engine calls component hooks across frames.
#include <gtest/gtest.h>

#include "engine/core/SceneFileReader.h"
#include "engine/core/World.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

using coretest::Actor;
using coretest::events;
using coretest::Recorder;
using eng::SceneObject;

namespace {

// Plays small scenes in a TestEngine and compares the hook calls that Recorder components leave in
// one static list. The list outlives a test, so the setup empties it, and take() hands over the
// notes since the last look and clears them. An Actor's one-shot callback changes the world, or
// throws, from inside a frame tick. Other tests look at the objects instead: whether copies refer
// to their own parts, and where a prefab lands under a parent.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::registerCoreTestComponents();
        events().clear();
    }
    std::vector<std::string> take() {
        auto e = events();
        events().clear();
        return e;
    }
};

// A loads live, B is an inactive root that gets no hooks until it is switched on, and C is an
// active child whose component is disabled, so it is created but neither enabled nor ticked.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Recorder"}, {"type": "Actor"}]},
  {"name": "B", "active": false, "components": [{"type": "Recorder"}]},
  {"name": "P", "components": [{"type": "Recorder"}], "children": [
     {"name": "C", "components": [{"type": "Recorder", "enabled": false}]}]}
]})";

TEST_F(Lifecycle, HooksAcrossFramesInOrder) {
    test::TestEngine t;
    t.openScene("Life", kScene);
    // Loading: creation and enable for active objects only; a disabled component is created.
    EXPECT_EQ(take(), (std::vector<std::string>{"A:create", "A:enable", "P:create", "P:enable", "C:create"}));

    auto& world = t.world();
    Actor* actor = world.find("A")->getComponent<Actor>();
    actor->onTick = [&](Actor&) {
        world.findPath("B")->setActive(true);            // switched on inside another component's hook
        world.instantiate(*world.find("P"), {1, 2, 0});  // a copy from a template
        world.destroy(*world.find("A"));
    };
    t.frames(1);
    // The copy is also named P, so P:create and P:enable come from the copy while the P:tick after
    // them is the original's. B and the copy were enabled too late for this frame's start step and
    // therefore have no tick or late note here.
    EXPECT_EQ(take(), (std::vector<std::string>{"A:start", "P:start", "A:tick",
                                                // hooks of objects switched on inside a hook run inside that call
                                                "B:create", "B:enable", "P:create", "P:enable", "C:create", "P:tick",
                                                // objects made during the frame tick are live by the late ticks but
                                                // not started yet, so they wait for the next frame
                                                "A:late", "P:late",
                                                // destroys at the end of the frame
                                                "A:disable", "A:destroy"}));
    t.frames(1);
    // A is gone, and the doubled P:tick and P:late are the original and its copy; C is still
    // disabled and stays silent.
    EXPECT_EQ(take(), (std::vector<std::string>{"B:start", "P:start", "B:tick", "P:tick", "P:tick", "B:late", "P:late",
                                                "P:late"}));
}
}  // namespace

namespace {

TEST_F(Lifecycle, SwitchingOffAndDisablingRunHooksInsideTheCall) {
    test::TestEngine t;
    t.openScene("Life", kScene);
    t.frames(1);
    take();
    auto& world = t.world();
    SceneObject* p = world.find("P");
    Recorder* c = p->firstChild()->getComponent<Recorder>();
    c->setEnabled(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"C:enable"}));
    p->setActive(false);
    EXPECT_EQ(take(), (std::vector<std::string>{"P:disable", "C:disable"}));
    EXPECT_EQ(world.find("P"), nullptr) << "find sees only active objects";
    EXPECT_EQ(world.findPath("P/C"), p->firstChild()) << "paths find inactive objects";
    p->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"P:enable", "C:enable"}));
    t.frames(1);
    // C became live after the start step of the last frame: it starts now, before ticking.
    EXPECT_EQ(take(),
              (std::vector<std::string>{"C:start", "A:tick", "P:tick", "C:tick", "A:late", "P:late", "C:late"}));
}

TEST_F(Lifecycle, CopiesPointAtTheirOwnParts) {
    test::TestEngine t;
    t.openScene("Copy", R"({"objects": [
      {"name": "T", "active": false, "position": [5, 5, 0], "components": [{"type": "Recorder", "other": "T/Kid", "peer": "T/Kid", "value": 7}],
       "children": [{"name": "Kid", "position": [1, 0, 0], "components": [{"type": "Recorder"}]}]},
      {"name": "Outside", "components": [{"type": "Recorder"}]}
    ]})");
    auto& world = t.world();
    SceneObject* tmpl = world.findPath("T");
    SceneObject& copy = world.instantiate(*tmpl, {10, 0, 0});
    EXPECT_FALSE(copy.activeSelf()) << "a copy keeps the template's own active flag";
    copy.setActive(true);
    auto* r = copy.getComponent<Recorder>();
    EXPECT_EQ(r->value, 7);
    EXPECT_EQ(r->other.get(), copy.firstChild());
    EXPECT_EQ(r->peer.get(), copy.firstChild()->getComponent<Recorder>());
    // The child keeps its offset of 1 from the copy placed at x 10, giving 11; the template's own
    // x of 5 plays no part.
    EXPECT_NEAR(copy.firstChild()->transform().position().x, 11.0f, 1e-5);
}

TEST_F(Lifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    test::TestEngine t;
    t.openScene("Throw", kScene);
    Actor* actor = t.world().find("A")->getComponent<Actor>();
    // Actor moves the callback out before calling it, so the throw happens in the first frame
    // only. The count goes up before the callback, and reaching 2 shows that the component still
    // ticks after its hook threw.
    actor->onTick = [](Actor&) {
        eng::Ref<eng::SceneObject> empty;
        empty->setActive(false);
    };
    t.frames(2);
    EXPECT_TRUE(eng::Log::contains("Actor on \"A\", frame tick:"));
    EXPECT_EQ(actor->ticks, 2);
}

}  // namespace

namespace {

TEST_F(Lifecycle, APrefabCopiedUnderAnObjectIsItsChildOnce) {
    test::TestEngine t;
    t.openScene("Holder", R"({"objects": [{"name": "Holder", "position": [10, 0, 0]}]})");
    SceneObject* holder = t.world().find("Holder");
    SceneObject* copy = eng::SceneFileReader::instantiate(eng::Prefab{"PracticeTalk"}, {12, 1, 0}, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(copy->parent(), holder);
    // The position passed in is a world position: taken relative to the holder at x 10 it would
    // end up at 22.
    EXPECT_NEAR(copy->transform().position().x, 12.0f, 1e-5);
    EXPECT_TRUE(copy->activeInHierarchy());
}

}  // namespace
