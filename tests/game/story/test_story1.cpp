// The riverside's touchable things on small scenes: which creatures count, how near the
// child must be, and when the river snail can be found.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/story/story1/Story1_3_GameManager.h"
#include "game/story/story1/Story1_3_ObjectManager.h"
#include "game/story/story1/Story1_GameManager.h"
#include "game/story/story1/Story1_ObjectManager.h"
#include "support/TestEngine.h"

using game::Story1_3_GameManager;
using game::Story1_GameManager;
using game::Story1_ObjectManager;

namespace {

const char* kCamera = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                          "components": [{"type": "Camera", "orthographicSize": 10}]})";

// Taps the screen where the world point is, and lets the touch arrive.
void tapWorld(test::TestEngine& t, eng::Vec3 p) {
    const eng::Vec2 s = eng::Camera::main()->worldToScreen(p);
    t.tap(s.x, s.y);
    t.frames(2);
}

// Builds one scene object with a trigger circle of radius 1, lying at y 0, so x alone sets its
// distance from a child on that line.
std::string touchable(const std::string& name, float x, bool active = true) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0, 0], "active": )" +
           (active ? "true" : "false") +
           R"(, "components": [{"type": "CircleCollider2D", "radius": 1, "isTrigger": true},
              {"type": "Story1_ObjectManager"}]})";
}

// "Objects" holds the stones first, three creatures (one switched off) and a frog last.
std::string riverside() {
    // The order of the children is part of the test: the manager treats the first and the last
    // entry differently. The two points are the child's places at the start and after the search.
    return R"({"objects": [)" + std::string(kCamera) + R"(,
      {"name": "Player", "tag": "PLAYER", "position": [0, 0, 0]},
      {"name": "d_f_00"},
      {"name": "Objects", "children": [)" +
           touchable("Bridge", 1) + "," + touchable("KeensGaper", 5) + "," + touchable("Snail", 13, false) + "," +
           touchable("MarshSnail", 13.5f) + "," + touchable("Frog", -3) + R"(]},
      {"name": "Story1-1Mgr", "components": [{"type": "Story1_GameManager", "player": "Player", "dog": "d_f_00",
         "point": [[-17, -2, 0], [10, -3, 0]]}]}
    ]})";
}

class Riverside : public ::testing::Test {
protected:
    void SetUp() override {
        t.openScene("Story1-1", riverside());
        t.seconds(2.5);  // past the opening fade, which holds game time still
        mgr = t.world().find("Story1-1Mgr")->getComponent<Story1_GameManager>();
    }
    Story1_ObjectManager& obj(const char* name) { return *t.world().find(name)->getComponent<Story1_ObjectManager>(); }
    // The engine is a member, so each test starts with a new one and clicks do not carry over.
    test::TestEngine t{test::TestEngineOptions{.withPresentation = true, .withPhysics = true}};
    Story1_GameManager* mgr = nullptr;
};

// Bridge is dropped as the first entry and Snail because it is switched off. Frog stays in the
// list although finding it is not required.
TEST_F(Riverside, TheFirstEntryIsDroppedTheLastIsNotCountedAndSwitchedOffOnesAreLeftOut) {
    std::vector<std::string> names;
    for (auto& m : mgr->list) names.push_back(m->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"KeensGaper", "MarshSnail", "Frog"}));
    EXPECT_EQ(t.world().find("Player")->transform().position(), eng::Vec3(-17, -2, 0));
    // The dog is put 3 left of and 5 below the child: (-17 - 3, -2 - 5) is (-20, -7).
    EXPECT_EQ(t.world().find("d_f_00")->transform().position(), eng::Vec3(-20, -7, 0));

    // Event 2 is the search, the one event at which finding the creatures counts. One of the two
    // needed creatures is not enough, so the flag is checked after each.
    mgr->eventCnt = 2;
    obj("KeensGaper").isClicked = true;
    t.frames(1);
    EXPECT_FALSE(mgr->minigameAccept);
    obj("MarshSnail").isClicked = true;  // the frog, last, is not needed
    t.frames(1);
    EXPECT_TRUE(mgr->minigameAccept);
    EXPECT_TRUE(mgr->isEventStart);
    // With the search accepted, the child is placed at the second point and no longer at the
    // first.
    mgr->CheckInitOrFailed();
    EXPECT_EQ(t.world().find("Player")->transform().position(), eng::Vec3(10, -3, 0));
}

TEST_F(Riverside, AllFoundOutsideTheSearchOpensNothing) {
    // Even the frog is marked, so nothing but the event number can hold the game back.
    for (auto& m : mgr->list) m->isClicked = true;
    for (int event : {1, 3, 4}) {
        mgr->eventCnt = event;
        t.frames(1);
        EXPECT_FALSE(mgr->minigameAccept) << "at event " << event;
    }
}

TEST_F(Riverside, ATouchCountsWithinThirteenUnitsAndLeavesTheStonesTouchable) {
    struct Case {
        const char* name;
        bool counts;
    };
    // From (-7, 0) the frog is 4 away, the stones 8, the clam 12 and the marsh snail 20.5.
    t.world().find("Player")->transform().setPosition({-7, 0, 0});
    for (Case c : {Case{"Frog", true}, Case{"KeensGaper", true}, Case{"MarshSnail", false}, Case{"Bridge", true}}) {
        SCOPED_TRACE(c.name);
        tapWorld(t, t.world().find(c.name)->transform().position());
        EXPECT_EQ(obj(c.name).isClicked, c.counts);
    }
    // A counted touch switches the collider off a little later, so the check has to wait. Bridge
    // counted too but keeps its collider, while MarshSnail keeps its own because the touch was too
    // far away.
    t.seconds(0.6);
    EXPECT_FALSE(t.world().find("KeensGaper")->getComponent<eng::Collider2D>()->enabled());
    EXPECT_TRUE(t.world().find("MarshSnail")->getComponent<eng::Collider2D>()->enabled());
    EXPECT_TRUE(t.world().find("Bridge")->getComponent<eng::Collider2D>()->enabled());
}

TEST(FarBank, TheSnailIsFoundOnlyAtItsEventFromCloseByWhileWalkingIsOn) {
    struct Case {
        int eventCnt;
        // Stands for the A* object being active, which is how the scene shows that the child may
        // walk.
        bool walking;
        float childX;
        bool found;
    };
    // The reach is tested on both sides: 15 units still counts and 15.5 does not. The second row
    // of cases changes one condition at a time from the first case, the event or the walking, at a
    // distance that would otherwise do.
    const Case cases[] = {
        // 10 units away in the plane (17.2 in space): found; the reach is measured in 2D.
        {1, true, -10, true},  {1, true, -15, true},  {1, true, -15.5f, false},
        {0, true, -10, false}, {2, true, -10, false}, {1, false, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.eventCnt) + ", walking " + std::to_string(c.walking) + ", child at " +
                     std::to_string(c.childX));
        // Built inside the loop, so a snail found in one case cannot count as found in the next.
        test::TestEngine t{test::TestEngineOptions{.withPresentation = true, .withPhysics = true}};
        t.openScene("Story1-3", R"({"objects": [)" + std::string(kCamera) + R"json(,
          {"name": "A**", "children": [{"name": "A*"}]},
          {"name": "Player (1)", "position": [0, 0, 14]},
          {"name": "oorong", "position": [0, 0, 0], "components": [{"type": "CircleCollider2D", "radius": 1},
             {"type": "Story1_3_ObjectManager"}]},
          {"name": "Story1-3_Mgr", "components": [{"type": "Story1_3_GameManager"}]}
        ]})json");
        t.frames(1);
        auto* m = t.world().find("Story1-3_Mgr")->getComponent<Story1_3_GameManager>();
        // The event is set after the first frame, once the manager has started, so its own start
        // cannot overwrite the number.
        m->eventCnt = c.eventCnt;
        t.world().findPath("A**/A*")->setActive(c.walking);
        // The z of 14 is kept, so the child stays off the snail's plane. At x -15 the distance in
        // space would be about 20.5, yet the snail must be found.
        t.world().find("Player (1)")->transform().setPosition({c.childX, 0, 14});
        tapWorld(t, {0, 0, 0});
        EXPECT_EQ(m->snailTouched, c.found);
    }
}

}  // namespace
