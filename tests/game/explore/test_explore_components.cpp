// The small exploration pieces of the practice scenes: the pinned camera and the jumping
// camera, the direct touch mover, the mover that asks the request queue for paths, and
// the touch helpers that remember a tag, log a touch or only mark an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/explore/FollowCam.h"
#include "game/explore/Moving.h"
#include "game/explore/PathRequestManager.h"
#include "game/explore/PlayerCtrl.h"
#include "game/explore/TouchInfo.h"
#include "support/TestEngine.h"

using eng::Vec2;
using eng::Vec3;

namespace {

// 128 logical pixels to a world unit: a world point on a 1/128 grid lands on a whole pixel
// and comes back from it exactly, so the tests can compare positions exactly.
constexpr float kPixelsPerUnit = 128;
// The orthographic size is half the height of the view in world units: 4.21875 * 128 = 540 pixels,
// half of a screen 1080 pixels high. If this number or kPixelsPerUnit changes alone, screenOf no
// longer matches the camera.
constexpr const char* kMainCamera = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [{"type": "Camera", "orthographicSize": 4.21875}]})";

// The screen point of a world point while the main camera stands at the origin.
Vec2 screenOf(Vec2 w) { return {960 + w.x * kPixelsPerUnit, 540 - w.y * kPixelsPerUnit}; }

std::string sceneOf(const std::string& objects) { return std::string(R"({"objects": [)") + objects + "]}"; }
// The camera comes first and a comma follows it, so the objects passed in must not be empty or the
// scene is no valid JSON.
std::string withCamera(const std::string& objects) { return sceneOf(std::string(kMainCamera) + ",\n" + objects); }

// A hook of a component of this type threw (the engine logs "TYPE on "OBJECT", HOOK: ...").
bool failureLogged(const std::string& type) { return eng::Log::contains(type + " on \""); }

// The object must exist, as the result of find is used without a check. Tests that expect an
// object to be gone call find themselves.
Vec3 positionOf(test::TestEngine& t, const char* name) { return t.world().find(name)->transform().position(); }

// EXPECT_FLOAT_EQ allows a few units in the last place, which absorbs rounding but not any visible
// drift.
void expectAt(Vec3 actual, Vec3 expected, const std::string& why) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << why;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << why;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << why;
}

// ---- the pinned camera ----

TEST(PinnedCam, SitsOnTheTargetPlusItsOffsetEveryFrameWithoutEasing) {
    struct Case {
        float xOffset, yOffset;
        // A piece of JSON that is appended after m_YOffset, so it has to bring its own leading
        // comma.
        const char* dampTime;  // scene value, or "" for the one it is made with
    };
    const Case cases[] = {{0, 0, ""}, {2.5f, -1.25f, R"(, "m_DampTime": 0.5)"}, {-3, 4, R"(, "m_DampTime": 100)"}};
    for (const Case& c : cases) {
        const std::string why = "offset " + std::to_string(c.xOffset) + "," + std::to_string(c.yOffset) + c.dampTime;
        test::TestEngine t;
        t.openScene("Practice", sceneOf(std::string(R"(
          {"name": "Camera", "position": [7, 7, -6], "components": [{"type": "SMOOTHCAM", "m_Target": "Kid",
             "m_XOffset": )") + std::to_string(c.xOffset) +
                                        R"(, "m_YOffset": )" + std::to_string(c.yOffset) + c.dampTime + R"(}]},
          {"name": "Kid", "position": [1, 2, 3]})"));
        // Only the case that leaves m_DampTime out of the scene can show the default of 10.
        if (!*c.dampTime) {
            EXPECT_EQ(t.world().find("Camera")->getComponent<game::SMOOTHCAM>()->m_DampTime, 10.0f);
        }
        t.frames(1);
        // The target stands at (1,2,3), so the second case gives 1 + 2.5 = 3.5 and 2 - 1.25 =
        // 0.75. The camera keeps its own z of -6 and takes nothing from the target's depth.
        expectAt(positionOf(t, "Camera"), {1 + c.xOffset, 2 + c.yOffset, -6}, why + ", first frame");
        // A long jump of the target is followed within the same frame, whatever the damp time.
        t.world().find("Kid")->transform().setPosition({-40, 25.5f, 9});
        t.frames(1);
        expectAt(positionOf(t, "Camera"), {-40 + c.xOffset, 25.5f + c.yOffset, -6}, why + ", after a jump");
    }
}

TEST(PinnedCam, WithoutATargetItTakesTheObjectTaggedExactlyPlayer) {
    struct Case {
        const char* target;    // the scene's m_Target, or nullptr
        const char* followed;  // the object it follows afterwards
        const char* why;
    };
    const Case cases[] = {
        {nullptr, "Hero", "the one tagged \"Player\", not \"PLAYER\" nor \"player\""},
        {"Pet", "Pet", "a target given by the scene is kept"},
    };
    // Both come before "Hero" in the scene, so a lookup that ignored upper and lower case would
    // find one of them first.
    const std::string others = R"(
          {"name": "Kid", "tag": "PLAYER", "position": [1, 1, 0]},
          {"name": "Pet", "tag": "player", "position": [2, -2, 0]})";
    for (const Case& c : cases) {
        test::TestEngine t;
        const std::string target = c.target ? std::string(R"(, "m_Target": ")") + c.target + "\"" : "";
        t.openScene("Practice",
                    sceneOf(R"({"name": "Camera", "position": [0, 0, -10], "components": [{"type": "SMOOTHCAM")" +
                            target + "}]}," + others + R"(,
          {"name": "Hero", "tag": "Player", "position": [-3, 5, 0]})"));
        t.frames(2);
        auto* cam = t.world().find("Camera")->getComponent<game::SMOOTHCAM>();
        // Has to stop the test on failure, because the next line reads through the target.
        ASSERT_TRUE(cam->m_Target) << c.why;
        EXPECT_EQ(cam->m_Target->name(), c.followed) << c.why;
        const Vec3 f = positionOf(t, c.followed);
        expectAt(positionOf(t, "Camera"), {f.x, f.y, -10}, c.why);
    }
    // Nobody tagged exactly "Player": no target, the camera stays and nothing fails.
    test::TestEngine t;
    // The same two near misses, this time without a "Hero" to fall back on.
    t.openScene(
        "Practice",
        sceneOf(R"({"name": "Camera", "position": [4, 4, -10], "components": [{"type": "SMOOTHCAM"}]},)" + others));
    t.frames(3);
    EXPECT_FALSE(t.world().find("Camera")->getComponent<game::SMOOTHCAM>()->m_Target);
    expectAt(positionOf(t, "Camera"), {4, 4, -10}, "nobody to follow");
}

TEST(PinnedCam, StaysWhereItWasWhenItsTargetIsRemoved) {
    test::TestEngine t;
    t.openScene("Practice", sceneOf(R"(
      {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "SMOOTHCAM", "m_XOffset": 1}]},
      {"name": "Hero", "tag": "Player", "position": [3, 2, 0]})"));
    t.frames(1);
    expectAt(positionOf(t, "Camera"), {4, 2, -10}, "following");
    // The camera had found this target by itself and still refers to it. The frames that follow
    // must notice that it is gone, neither moving the camera nor throwing from a hook.
    t.world().destroy(*t.world().find("Hero"));
    t.frames(3);
    expectAt(positionOf(t, "Camera"), {4, 2, -10}, "target gone");
    EXPECT_FALSE(failureLogged("SMOOTHCAM"));
}

// ---- the jumping camera ----

// "Rig" carries the jumping component (and, unless told otherwise, its own camera); "Kid"
// is what it watches.
std::string jumpObjects(const std::string& camFields = R"(, "target": "Kid")", bool ownCamera = true) {
    // The "Kid" gets no position here, so the tests place it before the first frame. Without its
    // own camera the "Rig" still carries the tag MainCamera, which must not be mistaken for having
    // one.
    return std::string(R"({"name": "Rig", "tag": "MainCamera", "position": [0, 3, -7], "components": [)") +
           (ownCamera ? R"({"type": "Camera", "orthographicSize": 4.21875}, )" : "") + R"({"type": "Cam")" + camFields +
           R"(}]},
      {"name": "Kid"})";
}

// The line the target must pass: 470 pixels from the left edge of a view centred on x.
float lineOfViewAt(float x) { return x - 490 / kPixelsPerUnit; }

TEST(JumpCam, JumpsAheadOnlyWhenTheTargetIsPastScreenX470) {
    struct Case {
        float x, y;
        float screenX;  // where the target appears before the camera moves
        bool jumps;
        const char* why;
    };
    // The line for a view centred on 0 is at -490 / 128 = -3.828125. The third case adds 1/16384
    // of a unit, which is 128 / 16384 = 0.0078125 pixels, and that is already enough to jump.
    const Case cases[] = {
        {-5, 0, 320, false, "well left of the line"},
        {lineOfViewAt(0), 1, 470, false, "exactly on the line"},
        {lineOfViewAt(0) + 1.0f / 16384, 0, 470.0078125f, true, "a hundred-and-twenty-eighth of a pixel past it"},
        {2, -4, 1216, true, "far past it; the target's height does not matter"},
    };
    for (const Case& c : cases) {
        test::TestEngine t({.withPresentation = true});
        t.openScene("Practice", sceneOf(jumpObjects()));
        t.world().find("Kid")->transform().setPosition({c.x, c.y, 0});
        // Checks the table itself before any frame runs: if the projection did not give this exact
        // pixel, the cases close to the line would prove nothing.
        ASSERT_EQ(t.world().find("Rig")->getComponent<eng::Camera>()->worldToScreen({c.x, c.y, 0}).x, c.screenX)
            << c.why;
        t.frames(1);
        // A jump puts the camera 12.7 units to the right of the target at a fixed height and
        // depth. Without one it keeps its place from the scene, whose y of 3 and z of -7 differ
        // from the jump's 1.2 and -10.
        const Vec3 expected = c.jumps ? Vec3(c.x + 12.7f, 1.2f, -10) : Vec3(0, 3, -7);
        expectAt(positionOf(t, "Rig"), expected, c.why);
        // After a jump the target is 12.7 units, or about 1626 pixels, left of the centre. That is
        // far behind the line, so a target standing still must not cause a second jump.
        t.frames(3);
        expectAt(positionOf(t, "Rig"), expected, std::string(c.why) + ", later frames: no drift");
    }
}

TEST(JumpCam, EachJumpIsMeasuredFromWhereTheCameraNowStands) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Practice", sceneOf(jumpObjects()));
    auto& kid = t.world().find("Kid")->transform();
    // The child walks right a quarter unit a frame; the camera jumps whenever the child is
    // past the line of the view the camera has at that moment, and only then.
    int jumps = 0;
    float camX = 0;
    for (int i = 0; i < 160; ++i) {
        const float x = -8 + 0.25f * static_cast<float>(i);
        kid.setPosition({x, -1, 0});
        // Worked out before the frame, since a jump during the frame moves the line.
        const bool past = x > lineOfViewAt(camX);
        t.frames(1);
        const Vec3 cam = positionOf(t, "Rig");
        if (past) {
            ++jumps;
            expectAt(cam, {x + 12.7f, 1.2f, -10}, "jump at x " + std::to_string(x));
        } else {
            // Plain equality, because a camera that does not jump must not move by even a rounding
            // error.
            EXPECT_EQ(cam.x, camX) << "no jump at x " << x;
        }
        camX = cam.x;
    }
    // The first x past -3.828 is -3.75, which puts the camera at 8.95 and the line at about 5.12;
    // so 5.25 is next, and so on in steps of 9. After 23.25 the line lies at about 32.12, beyond
    // the last x of 31.75, so there is no fifth jump.
    EXPECT_EQ(jumps, 4) << "at x -3.75, 5.25, 14.25 and 23.25";
}

TEST(JumpCam, WithoutATargetOrACameraOfItsOwnItStaysPut) {
    struct Case {
        const char* camFields;
        bool ownCamera;
        const char* why;
    };
    const Case cases[] = {{"", true, "no target"},
                          {R"(, "target": "Kid")", false, "no camera on its object (the main camera is elsewhere)"}};
    for (const Case& c : cases) {
        test::TestEngine t({.withPresentation = true});
        // The scene holds a working main camera in both cases, so the second one shows that the
        // component does not fall back on it.
        t.openScene("Practice", withCamera(jumpObjects(c.camFields, c.ownCamera)));
        // This is the place that made the camera jump in the earlier test, so staying put is not
        // owed to the line.
        t.world().find("Kid")->transform().setPosition({2, -4, 0});
        t.frames(3);
        expectAt(positionOf(t, "Rig"), {0, 3, -7}, c.why);
        EXPECT_FALSE(failureLogged("Cam")) << c.why;
    }
}

// ---- the direct touch mover ----

// "Kid" walks by touch; a wall stands in its way; a square widget of 256 pixels covers the
// world square from (-1, -1) to (1, 1) in the middle of the screen. 50 frames a second,
// so every frame holds exactly one physics step of 0.02 s.
class DirectMover : public ::testing::Test {
public:
    // A static flag that outlives the engine, so a test that ended with walking off would stop the
    // next one from moving.
    void SetUp() override { game::PlayerCtrl::walkable = true; }
    void TearDown() override {
        // The engine goes first, so that nothing in its scene is still alive when the static
        // values are put back.
        t.reset();
        game::PlayerCtrl::walkable = true;
        game::TouchInfo::tagInfo = "Untagged";
    }
    void open(Vec3 start, bool camera = true) {
        // The moveSpeed of 3 and the rotation of 30 are there to be checked: the speed must be
        // overruled by the component, and the rotation must come back after a script has turned
        // the object.
        const std::string objects = R"({"name": "Kid", "position": [)" + std::to_string(start.x) + ", " +
                                    std::to_string(start.y) + ", " + std::to_string(start.z) + R"(], "rotation": 30,
             "components": [{"type": "PlayerCtrl", "moveSpeed": 3}, {"type": "CircleCollider2D", "radius": 0.5}]},
          {"name": "Wall", "layer": "Obstacle", "position": [2, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 6]}]},
          {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
             {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [256, 256]}, {"type": "Image"}]}]})";
        // Assigning the new engine alone would not do, since make_unique builds it before the old
        // one is destroyed.
        t.reset();  // one engine at a time
        t = std::make_unique<test::TestEngine>(
            test::TestEngineOptions{.withPresentation = true, .withPhysics = true, .fps = 50});
        t->openScene("Practice", camera ? withCamera(objects) : sceneOf(objects));
        t->frames(2);
    }
    void tapWorld(Vec2 w) {
        // screenOf takes the camera to stand at the origin, so this holds for scenes whose main
        // camera does not move.
        const Vec2 s = screenOf(w);
        t->tap(s.x, s.y);
    }
    Vec3 kid() { return positionOf(*t, "Kid"); }
    Vec3 kidEuler() { return t->world().find("Kid")->transform().localEuler(); }
    // Looked up on each call, because open() replaces the engine and with it every component.
    game::PlayerCtrl& ctrl() { return *t->world().find("Kid")->getComponent<game::PlayerCtrl>(); }
    std::unique_ptr<test::TestEngine> t;
};

TEST_F(DirectMover, WalksStraightThroughTheWallAtTenUnitsASecond) {
    open({0, 0, 5});
    expectAt(kid(), {0, 0, 0}, "it stands where it was put, at depth 0");
    EXPECT_EQ(ctrl().moveSpeed, 10.0f) << "its speed is its own, not the scene's";
    // The loop starts at 2 for the same reason: two steps have already passed when the tap
    // returns.
    tapWorld({4, 0});  // two frames: the press and the release
    int steps = 2;
    for (; steps <= 24; ++steps) {
        // One step covers 10 * 0.02 = 0.2 units. After 2 steps that is 0.4, after 20 it is 4.0,
        // and the last four rounds show that it does not run past the goal.
        const float expected = std::min(0.2f * static_cast<float>(steps), 4.0f);
        EXPECT_NEAR(kid().x, expected, 1e-4) << "after " << steps << " steps";
        // The wall spans x from 1.5 to 2.5, and a circle of radius 0.5 would touch it from x = 1
        // on. A mover that collided would be held up or pushed aside there.
        EXPECT_EQ(kid().y, 0.0f) << "a straight line through the wall, after " << steps << " steps";
        EXPECT_EQ(kid().z, 0.0f);
        t->frames(1);
    }
    expectAt(kid(), {4, 0, 0}, "arrived");
    EXPECT_EQ(ctrl().touchOrigin, Vec2(4, 0));
    EXPECT_EQ(ctrl().touchSave, Vec2(4, 0));
}

TEST_F(DirectMover, FollowsTheFirstTouchUnlessItIsOverAWidget) {
    struct Case {
        const char* gesture;
        // Gets the fixture as an argument so that the table can hold plain functions. The
        // fixture's members are public because a derived test may not reach protected ones through
        // a reference to the base.
        std::function<void(DirectMover&)> touch;
        Vec2 end;
    };
    // Leaves the finger down after the given frames; the case has to release it itself.
    auto press = [](DirectMover& m, Vec2 w, int frames) {
        m.t->input().press(screenOf(w));
        m.t->frames(frames);
    };
    auto drag = [](DirectMover& m, Vec2 w, int frames) {
        m.t->input().move(screenOf(w));
        m.t->frames(frames);
    };
    const Case cases[] = {
        {"a tap beside the widget",
         [](DirectMover& m) {
             m.tapWorld({3, 2});
         },
         {3, 2}},
        {"a tap on the widget",
         [](DirectMover& m) {
             m.tapWorld({0.5f, 0.5f});
         },
         {-3, 0}},
        {"a held finger dragged elsewhere",
         [&](DirectMover& m) {
             // Ten frames bring it 2 units up towards (-3,3), so reaching (3,-2) shows that a drag
             // changes a walk already under way.
             press(m, {-3, 3}, 10);
             drag(m, {3, -2}, 5);
             m.t->input().release();
         },
         {3, -2}},
        {"a held finger dragged onto the widget",
         [&](DirectMover& m) {
             press(m, {-3, 3}, 5);
             // The point lies within the widget's square from -1 to 1, so the drag is ignored and
             // the walk goes on to the point pressed before.
             drag(m, {0.5f, -0.5f}, 5);
             m.t->input().release();
         },
         {-3, 3}},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, so that no goal or finger is carried over.
        open({-3, 0, 0});
        c.touch(*this);
        // Two seconds allow 20 units, while the longest way in the table is about 6.3. The mover
        // has arrived in every case.
        t->seconds(2);
        EXPECT_NEAR(kid().x, c.end.x, 1e-4) << c.gesture;
        EXPECT_NEAR(kid().y, c.end.y, 1e-4) << c.gesture;
    }
}

TEST_F(DirectMover, WhileWalkingIsOffItHoldsStillAndForgetsWhereItWasGoing) {
    open({0, 0, 0});
    tapWorld({4, 0});
    t->frames(5);
    // Two frames of the tap and five more make 7 * 0.2 = 1.4.
    ASSERT_NEAR(kid().x, 1.4f, 1e-4) << "on its way";
    game::TouchInfo::TagUpdate("Npc", false);
    t->frames(1);
    // Taken one frame after walking was switched off, so a last step within that frame would not
    // count as a failure.
    const Vec3 stopped = kid();
    t->frames(10);
    // Neither this touch nor the first goal may come back later, which is checked once walking is
    // on again.
    tapWorld({-4, 3});
    t->frames(10);
    expectAt(kid(), stopped, "touches do nothing while walking is off");
    // Moved and turned by a script meanwhile: nothing pulls it back while walking is off.
    t->world().find("Kid")->transform().setPosition({1, 2, 0});
    t->world().find("Kid")->transform().setLocalEuler({0, 0, 90});
    t->frames(5);
    expectAt(kid(), {1, 2, 0}, "moved by a script");
    expectAt(kidEuler(), {0, 0, 90}, "turned by a script");
    game::TouchInfo::TagUpdate("Untagged", true);
    // Thirty frames are enough for 6 units. From (1,2) the old goal is about 3.6 away and the
    // ignored touch about 5.1, so a remembered goal would be plainly seen here.
    t->frames(30);
    expectAt(kid(), {1, 2, 0}, "walking on again: neither the old target nor the ignored touch");
    expectAt(kidEuler(), {0, 0, 30}, "its rotation from the start of the scene is restored");
}

TEST_F(DirectMover, WithoutAMainCameraATouchGoesNowhere) {
    open({1, 1, 0}, /*camera=*/false);
    t->tap(960, 540);
    // The first tap falls in the middle of the widget, this one well outside it, so here the
    // missing camera is what keeps the object still.
    t->tap(100, 900);
    t->frames(20);
    expectAt(kid(), {1, 1, 0}, "no camera to turn the touch into a world point");
    EXPECT_FALSE(failureLogged("PlayerCtrl"));
}

// ---- the request-queue mover ----

// "Ufo" carries the mover; "A*" carries the request queue and the path finder it feeds
// (which walks "Seeker", not the mover, and never answers the queue).
constexpr const char* kRequestQueue = R"({"name": "A*", "components": [
      {"type": "Grid", "gridWorldSize": [20, 10], "nodeRadius": 0.5},
      {"type": "PathFinding", "seeker": "Seeker"}, {"type": "PathRequestManager"}]},
    {"name": "Seeker", "position": [-5, -3, 0]})";
// The speed of 3 and the aim at (4,4) must both be replaced by the component's own values. The
// depth of 2 tells a mover that never walked from one that did, since a walk ends at depth 0.
constexpr const char* kUfo =
    R"({"name": "Ufo", "position": [1, 1, 2], "components": [{"type": "Moving", "moveSpeed": 3, "touchOrigin": [4, 4]}]})";

class RequestMover : public ::testing::Test {
protected:
    void open(bool withQueue = true) {
        t.reset();  // one engine at a time
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
        // Without the queue the whole "A*" object and its "Seeker" are left out, so queue() must
        // not be called in such a scene.
        t->openScene("Practice", withCamera(std::string(kUfo) + (withQueue ? std::string(",\n") + kRequestQueue : "")));
        t->frames(1);
    }
    game::Moving& mover() { return *t->world().find("Ufo")->getComponent<game::Moving>(); }
    game::PathRequestManager& queue() { return *t->world().find("A*")->getComponent<game::PathRequestManager>(); }
    Vec3 ufo() { return positionOf(*t, "Ufo"); }
    void tapWorld(Vec2 w) {
        const Vec2 s = screenOf(w);
        t->tap(s.x, s.y);
    }
    // Runs frames until the walk ends; returns every position on the way, the first one
    // being where it stood before `answer` was given.
    std::vector<Vec3> walk(const std::function<void()>& answer) {
        // Entry 0 is the position before the answer and entry 1 the one straight after it, with no
        // frame between. A walk that moves at once is therefore recorded too.
        std::vector<Vec3> trail{ufo()};
        answer();
        trail.push_back(ufo());
        // The limit of 600 frames keeps a walk that never ends from hanging the test; the check of
        // the last position then fails instead.
        for (int guard = 0; guard < 600 && mover().isSequenceRunning("FollowPath"); ++guard) {
            t->frames(1);
            trail.push_back(ufo());
        }
        return trail;
    }
    std::unique_ptr<test::TestEngine> t;
};

TEST_F(RequestMover, StartsUnaimedAtItsOwnSpeedAndAsksNothingUntilTouched) {
    open();
    t->frames(3);
    EXPECT_EQ(mover().moveSpeed, 15.0f);
    EXPECT_EQ(mover().touchOrigin, Vec2(-1, -1));
    EXPECT_EQ(mover().ufoTr.get(), t->world().find("Ufo"));
    // The aim of (-1,-1) is only a starting value and must not be sent to the queue as a goal.
    EXPECT_FALSE(queue().isProcessingPath);
    EXPECT_TRUE(queue().pathRequestQueue.empty());
    expectAt(ufo(), {1, 1, 2}, "standing");
}

TEST_F(RequestMover, AimsWhereTheFingerBeganOrEndedAndAsksInEveryFrameItIsDown) {
    struct Case {
        Vec2 press, dragTo, aimAtEnd;
        const char* why;
    };
    const Case cases[] = {
        {{2, 1}, {-3, 2}, {-3, 2}, "aimed at x >= 0: the release point is taken"},
        {{0, 1}, {3, -2}, {3, -2}, "aimed at x 0 exactly: the release point is taken"},
        {{-2, 1}, {3, 2}, {-2, 1}, "aimed at x < 0: the release point is ignored"},
    };
    for (const Case& c : cases) {
        open();
        t->input().press(screenOf(c.press));
        t->frames(1);
        EXPECT_EQ(mover().touchOrigin, c.press) << c.why;
        // Stops the test here, because the request read below means nothing unless one is being
        // served.
        ASSERT_TRUE(queue().isProcessingPath) << c.why;
        EXPECT_EQ(queue().currentPathRequest.pathStart, Vec2(1, 1)) << c.why;
        EXPECT_EQ(queue().currentPathRequest.pathEnd, c.press) << c.why;
        t->frames(2);
        t->input().move(screenOf(c.dragTo));
        // This frame still sends a request, only with the old aim; the count below includes it.
        t->frames(1);
        EXPECT_EQ(mover().touchOrigin, c.press) << c.why << ": a moving finger does not aim";
        t->input().release();
        t->frames(1);
        EXPECT_EQ(mover().touchOrigin, c.aimAtEnd) << c.why;
        // Three frames without a finger must add nothing to the queue.
        t->frames(3);
        // Press, two held frames, the drag and the release: five requests, the first one
        // being served (and never answered), the others waiting.
        ASSERT_EQ(queue().pathRequestQueue.size(), 4u) << c.why;
        EXPECT_EQ(queue().pathRequestQueue.back().pathStart, Vec2(1, 1)) << c.why;
        // The request sent in the frame of the release already uses the point chosen in that
        // frame.
        EXPECT_EQ(queue().pathRequestQueue.back().pathEnd, c.aimAtEnd) << c.why;
        expectAt(ufo(), {1, 1, 2}, std::string(c.why) + ": no answer, no walk");
    }
}

TEST_F(RequestMover, AnAnsweredRequestWalksTheWaypointsInTurnAtFifteenUnitsASecond) {
    open();
    tapWorld({3, 1});
    ASSERT_TRUE(queue().currentPathRequest.callback);
    const std::vector<Vec2> path{{3, 1}, {3, 4}, {-1, 4}};
    // The test plays the path finder and calls the stored callback itself, so the walk does not
    // depend on any search.
    const std::vector<Vec3> trail = walk([&] { queue().currentPathRequest.callback(path, true); });
    EXPECT_EQ(mover().path, path);
    expectAt(trail.back(), {-1, 4, 0}, "at the last waypoint, at depth 0");
    // One past the last of the three waypoints, which marks the path as used up.
    EXPECT_EQ(mover().targetIndex, 3);
    // Every waypoint is stood on, in order: no corner is cut.
    size_t next = 0;
    for (size_t i = 1; i < trail.size(); ++i) {
        // Exact equality works because the mover lands on the waypoint itself. The legs are 2, 3
        // and 4 units long, which makes 8, 12 and 16 whole steps of 0.25.
        if (next < path.size() && trail[i] == Vec3(path[next], 0)) ++next;
        const float step = eng::distance(trail[i].xy(), trail[i - 1].xy());
        // Depth is left out of the step, as it changes from 2 to 0 at the start. Entries without
        // movement, such as the one before the first step, are passed over.
        if (step > 0) {
            EXPECT_NEAR(step, 0.25f, 1e-5) << "15 units a second at 60 frames, step " << i;
        }
    }
    EXPECT_EQ(next, path.size()) << "waypoints stood on, in order";
}

TEST_F(RequestMover, AFailedOrEmptyAnswerLeavesItStandingAndANewPathReplacesTheWalk) {
    open();
    // Called directly, without the queue. The path in it is usable, so only the false flag can
    // keep the mover standing.
    mover().OnPathFound({{5, 1}}, false);
    t->frames(10);
    expectAt(ufo(), {1, 1, 2}, "a failed search");
    EXPECT_TRUE(mover().path.empty());
    mover().OnPathFound({}, true);
    t->frames(10);
    expectAt(ufo(), {1, 1, 2}, "an empty path");
    EXPECT_FALSE(failureLogged("Moving"));

    mover().OnPathFound({{5, 1}}, true);
    // Long enough to be under way but well short of (5,1), four units off, so the first walk is
    // still running when the new path arrives.
    t->frames(4);
    const Vec3 turn = ufo();
    ASSERT_GT(turn.x, 1.0f) << "on its way right";
    // The new path goes straight up from the present x, so any step to the right can only come
    // from the old walk.
    const std::vector<Vec3> trail = walk([&] { mover().OnPathFound({{turn.x, 4}}, true); });
    for (size_t i = 1; i < trail.size(); ++i) {
        EXPECT_EQ(trail[i].x, turn.x) << "the old walk goes on at step " << i;
        // Two walks running together would each add a step and move it by up to 0.5 in a frame.
        EXPECT_LE(trail[i].y - trail[i - 1].y, 0.25f + 1e-5) << "two walks at once at step " << i;
    }
    expectAt(trail.back(), {turn.x, 4, 0}, "the new path's end");
}

TEST_F(RequestMover, AnAnswerForARemovedMoverIsDropped) {
    open();
    tapWorld({3, 1});
    // Held in a variable of its own, so that it can be called after its mover is gone, as a late
    // search result would be.
    auto answer = queue().currentPathRequest.callback;
    ASSERT_TRUE(answer);
    t->world().destroy(*t->world().find("Ufo"));
    t->frames(1);
    // Makes sure the object is really gone; otherwise the call below would only be an ordinary
    // answer.
    ASSERT_EQ(t->world().find("Ufo"), nullptr);
    EXPECT_NO_THROW(answer({{3, 1}}, true));
    t->frames(2);
}

TEST_F(RequestMover, WithoutARequestQueueTouchesStillAim) {
    open(/*withQueue=*/false);
    tapWorld({2, 2});
    t->frames(2);
    // The aim is taken from the touch whether or not there is a queue to ask.
    EXPECT_EQ(mover().touchOrigin, Vec2(2, 2));
    expectAt(ufo(), {1, 1, 2}, "nobody to find a path");
    EXPECT_FALSE(failureLogged("Moving"));
}

// ---- the touch helpers ----

TEST(TouchHelpers, TagUpdateStoresTheTagAndSwitchesDirectWalking) {
    struct Case {
        const char* tag;
        bool walkable;
    };
    // Tag and flag are paired in different ways to show that neither is derived from the other.
    // The last tag has characters of several bytes, which must come back unchanged.
    for (Case c : {Case{"Npc", false}, Case{"Untagged", true}, Case{"", false}, Case{"나무", true}}) {
        game::TouchInfo::TagUpdate(c.tag, c.walkable);
        EXPECT_EQ(game::TouchInfo::TagInfo(), c.tag);
        EXPECT_EQ(game::PlayerCtrl::walkable, c.walkable) << c.tag;
    }
    for (Vec2 v : {Vec2(1.5f, -2), Vec2(0, 0), Vec2(-1e6f, 3)}) {
        game::TouchInfo::PosSet(v);
        EXPECT_EQ(game::TouchInfo::PosReturn(), v);
    }
    // Both values are static, so they are put back for the tests that follow.
    game::TouchInfo::TagUpdate("Untagged", true);
}

TEST(TouchHelpers, BeforeTheFirstFrameTouchInfoTakesItsOwnColliderAndRangeThree) {
    struct Case {
        const char* objects;
        bool hasCollider;
    };
    // The second scene has a collider too, but on another object, so a search through the whole
    // scene would wrongly find it.
    const Case cases[] = {
        {R"({"name": "Door", "components": [{"type": "BoxCollider2D"}, {"type": "TouchInfo", "range": 9}]})", true},
        {R"({"name": "Door", "components": [{"type": "TouchInfo", "range": 9}]},
            {"name": "Wall", "components": [{"type": "BoxCollider2D"}]})",
         false},
    };
    for (const Case& c : cases) {
        test::TestEngine t({.withPhysics = true});
        t.openScene("Practice", sceneOf(c.objects));
        t.frames(1);
        eng::SceneObject* door = t.world().find("Door");
        // The scene asks for 9, and 3 must win.
        EXPECT_EQ(door->getComponent<game::TouchInfo>()->range, 3.0f);
        eng::Component* own = door->getComponent<eng::Collider2D>();
        // The field is static and the first case fills it. In the second case it has to be empty,
        // not left over from the scene before.
        EXPECT_EQ(game::TouchInfo::thisCol.get(), own) << (c.hasCollider ? "its collider" : "none of its own");
        EXPECT_EQ(static_cast<bool>(game::TouchInfo::thisCol), c.hasCollider);
        EXPECT_FALSE(failureLogged("TouchInfo"));
    }
}

TEST(TouchHelpers, ATouchedObjectLeavesItsTagOrALogLine) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    t.openScene("Practice", withCamera(R"(
      {"name": "Door", "tag": "Door", "position": [-2, 0, 0], "components": [{"type": "BoxCollider2D"}, {"type": "TouchInfo"}]},
      {"name": "Plain", "position": [2, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}, {"type": "TouchInfo"}]},
      {"name": "Rock", "tag": "Rock", "position": [0, 2.5, 0], "components": [{"type": "BoxCollider2D"}, {"type": "TOUCHED"}, {"type": "Unit"}]})"));
    t.frames(1);
    ASSERT_NE(t.world().find("Rock")->getComponent<game::Unit>(), nullptr);
    // A value that no case expects, so the first tap has to change it.
    game::TouchInfo::tagInfo = "before";
    struct Case {
        Vec2 at;
        const char* tagAfter;
        int touchedLines;
        const char* what;
    };
    // The rows build on each other, since the tag and the log count carry over. Bare ground keeps
    // "Door" from the row before, the rock keeps "Untagged" and adds the one log line, and the
    // count then stays at 1. The bare spot mirrors the rock's place, so a flipped y axis would be
    // noticed.
    const Case cases[] = {
        {{-2, 0}, "Door", 0, "the door"},
        {{0, -2.5f}, "Door", 0, "bare ground"},
        {{2, 0}, "Untagged", 0, "an untagged object"},
        {{0, 2.5f}, "Untagged", 1, "the rock, which only logs"},
        {{-2, 0.25f}, "Door", 1, "the door again"},
    };
    for (const Case& c : cases) {
        const Vec2 s = screenOf(c.at);
        t.tap(s.x, s.y);
        EXPECT_EQ(game::TouchInfo::TagInfo(), c.tagAfter) << c.what;
        EXPECT_EQ(eng::Log::count("Touched"), c.touchedLines) << c.what;
    }
    game::TouchInfo::tagInfo = "Untagged";
}

}  // namespace
