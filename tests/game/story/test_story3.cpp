// The hut scenes played headless in their real scene files: chasing the flocks on the hill
// path, the wait for both of them, the automatic walk before the first talk, and what a touch
// on the tree or the basket does from where the child stands and when.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogueManager.h"
#include "game/explore/FollowCam.h"
#include "game/explore/PathFinding.h"
#include "game/story/StoryPlayer.h"
#include "game/story/story3/Story3_1_Manager.h"
#include "game/story/story3/Story3_1_ObjectCtrl.h"
#include "game/story/story3/Story3_2_Manager.h"
#include "game/story/story3/Story3_3_Manager.h"

namespace {

using game::Story3_1_Manager;
using game::Story3_1_ObjectCtrl;
using game::Story3_2_Manager;
using game::Story3_3_Manager;

// Brings a hut scene to the moment under test, forces positions or manager fields there, then taps
// in the world and reads what answered. The scene's manager is the handle for this: eventCnt tells
// where the chain stands, birdsNum how many flocks are left, and objectValue what has been
// touched. Tests with several rows rebuild the engine for each, so no row sees the state another
// one left.
class Hut : public storytest::StoryTest {
protected:
    void openScene(const std::string& scene) {
        startWithManagers();
        open(scene);
    }
    float dogParam(const char* name) { return obj("d_f_00")->getComponent<eng::Animator>()->getFloat(name); }
    bool shown(const std::string& name) {
        eng::SceneObject* o = obj(name);
        return o && o->activeInHierarchy();
    }
    int plays(const char* clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }
};

// The distances bracket the reach: a child 6.9 to the left still chases, one 7.5 away does not.
// The dog's side picks the parameter: a dog at +6, right of the flock, sets LeftBarking to 1, and
// one at -6 sets Barking.
TEST_F(Hut, AFlockIsChasedOnceFromCloseByAndTheDogBarksTowardsItsSide) {
    struct Case {
        float childDistance;  // from the flock, to its left
        float dogDx;          // the dog's x from the flock's
        bool chased;
        const char* bark;  // the parameter the dog barks with
    };
    for (const Case c : {Case{3, 6, true, "LeftBarking"}, Case{3, -6, true, "Barking"}, Case{6.9f, -2, true, "Barking"},
                         Case{7.5f, 3, false, nullptr}}) {
        // All rows run in one fixture object, so the engine of the row before is dropped and SetUp
        // is called again by hand.
        t.reset();
        SetUp();
        openScene("Story3-1");
        auto& m = manager<Story3_1_Manager>("Story3-1Mgr");
        ASSERT_TRUE(readUntil([&] { return m.eventCnt == 2 && walking(); }));
        const eng::Vec2 flock = at("birds1");
        place("Player", flock - eng::Vec2(c.childDistance, 0));
        place("d_f_00", flock + eng::Vec2(c.dogDx, -1));
        tapWorld(flock + eng::Vec2(0, 1));
        auto& ctrl = *obj("birds1")->getComponent<Story3_1_ObjectCtrl>();
        EXPECT_EQ(ctrl.isClickd, c.chased) << c.childDistance;
        EXPECT_EQ(m.birdsNum, c.chased ? 1 : 2) << c.childDistance;
        EXPECT_EQ(!shown("Arrow1"), c.chased) << "the flock's arrow goes out";
        if (c.bark) {
            EXPECT_FLOAT_EQ(dogParam(c.bark), 1) << c.dogDx;
        }
        if (!c.chased) continue;
        // A second touch, even before the flock has flown, counts nothing.
        tapWorld(flock + eng::Vec2(0, 1));
        EXPECT_EQ(m.birdsNum, 1);
        // 70 frames are about 1.2 s, long enough for the flight to end and for both bark
        // parameters to return to -1.
        t->frames(70);
        EXPECT_FALSE(shown("birds1")) << "the flock has flown off";
        EXPECT_FLOAT_EQ(dogParam("Barking"), -1);
        EXPECT_FLOAT_EQ(dogParam("LeftBarking"), -1);
    }
}

TEST_F(Hut, TheChaseWaitsForBothFlocksAndEndsRightAfterItsHoldWhenTheyAreGoneAlready) {
    for (bool chasedEarly : {false, true}) {
        t.reset();
        SetUp();
        openScene("Story3-1");
        auto& m = manager<Story3_1_Manager>("Story3-1Mgr");
        ASSERT_TRUE(readUntil([&] { return m.eventCnt == 1; }));
        // Set while event 1 still runs, so the chase finds no flock from its start.
        if (chasedEarly) m.birdsNum = 0;  // both flocks chased while the sparrows talked
        ASSERT_TRUE(readUntil([&] { return m.eventCnt == 2; }));
        const double start = t->clock().gameTime();
        // The result is not checked, because running out of frames is the expected end while
        // flocks are left. In the early case, a chain that never moved on would use up 6000
        // frames, 100 s, and fail the one-second check below.
        readUntil([&] { return m.eventCnt > 2; }, chasedEarly ? 6000 : 1500);
        if (chasedEarly) {
            EXPECT_NEAR(t->clock().gameTime() - start, 1.0, 0.2) << "only the hold after the (absent) talk";
        } else {
            EXPECT_EQ(m.eventCnt, 2) << "25 s later the chase still waits";
            m.birdsNum = 1;
            t->frames(300);
            EXPECT_EQ(m.eventCnt, 2) << "one flock left";
        }
    }
}

TEST_F(Hut, TheFirstTalkAtTheHutWaitsForTheAutomaticWalk) {
    openScene("Story3-2");
    auto& m = manager<Story3_2_Manager>("Story3-2Mgr");
    auto& dm = *game::DialogueManager::instance;
    const eng::Vec2 point = at("AutoMovePoint");
    bool walkedByItself = false;
    // The cap of 3000 frames, 50 s, makes a walk that never arrives fail at the assertion after
    // the loop instead of hanging.
    for (int i = 0; i < 3000 && !m.moveComplete; ++i) {
        t->frames(1);
        EXPECT_TRUE(dm.listSentences.empty()) << "no talk before the walk has arrived";
        // Latched, because walkable is true again after the walk and a single look at the end
        // would miss that it was off.
        walkedByItself = walkedByItself || !game::PathFinding::walkable;
    }
    ASSERT_TRUE(m.moveComplete);
    EXPECT_TRUE(walkedByItself) << "touches do not walk the child meanwhile";
    EXPECT_TRUE(game::PathFinding::walkable);
    EXPECT_EQ(eng::roundHalfEven(at("Player").x), eng::roundHalfEven(point.x));
    const double arrived = t->clock().gameTime();
    ASSERT_TRUE(readUntil([&] { return !dm.listSentences.empty(); }, 600));
    EXPECT_NEAR(t->clock().gameTime() - arrived, 1.5, 0.1);
}

TEST_F(Hut, TheTreeAnswersFromTheYardAndTheBasketOnlyAfterItWhileTheSceneWaitsForIt) {
    struct Case {
        int event;
        bool treeTouched;
        eng::Vec2 child;
        const char* touch;
        bool tree, basket;  // objectValue afterwards
    };
    const eng::Vec2 yard{44, -16}, path{30, -21}, belowYard{44, -19.5f};
    // The tree needs the child in the yard: at x 44, y -16 will do but -19.5 is too low. The
    // basket needs the tree touched and event 3, as events 1 and 4 both refuse it.
    for (const Case c : {Case{1, false, path, "Tree", false, false}, Case{1, false, belowYard, "Tree", false, false},
                         Case{1, false, yard, "Tree", true, false}, Case{3, false, yard, "Basket", false, false},
                         Case{1, true, yard, "Basket", true, false}, Case{4, true, yard, "Basket", true, false},
                         Case{3, true, yard, "Basket", true, true}}) {
        t.reset();
        SetUp();
        openScene("Story3-2");
        auto& m = manager<Story3_2_Manager>("Story3-2Mgr");
        ASSERT_TRUE(readUntil([&] { return m.eventCnt == 1 && walking(); }));
        m.eventCnt = c.event;  // the chain is told where the scene stands
        m.objectValue[0] = c.treeTouched;
        place("Player", c.child);
        t->frames(1);
        const int notNow = plays("not_now");
        tapWorld(at(c.touch) + eng::Vec2(0, 1));
        EXPECT_EQ(m.objectValue[0], c.tree) << c.touch << " at event " << c.event;
        EXPECT_EQ(m.objectValue[1], c.basket) << c.touch << " at event " << c.event;
        // With the tree touched beforehand, objectValue[0] is true without any answer, so only a
        // change of it or a picked basket counts as one.
        const bool acted = c.tree != c.treeTouched || c.basket;
        EXPECT_EQ(plays("not_now") - notNow, acted ? 0 : 1) << "a touch that does nothing yet answers gently";
        // Compared as std::string, because == on two character pointers compares addresses, not
        // text.
        if (std::string(c.touch) == "Tree") {
            EXPECT_EQ(!shown("Tree"), c.tree) << "a tree that answered goes out";
        }
    }
}

// In this scene a low y does not hold the child back: from (44, -25) the basket is still picked,
// while x 30 is too far left even at the yard's own y of -16.
TEST_F(Hut, TheBasketAgainOnlyFromTheYardAndNotOnceATalkIsPastItsFirstSentence) {
    struct Case {
        eng::Vec2 child;
        int sentence;  // the dialogue box's count
        bool picked;
    };
    for (const Case c :
         {Case{{44, -16}, 0, true}, Case{{44, -25}, 0, true}, Case{{30, -16}, 0, false}, Case{{44, -16}, 1, false}}) {
        t.reset();
        SetUp();
        openScene("Story3-3");
        auto& m = manager<Story3_3_Manager>("Story3-3Mgr");
        // The talk is over and the basket waits (the dialogue box catches every touch while it
        // is up); the box's count stands for a talk gone past its first sentence.
        ASSERT_TRUE(readUntil([&] { return m.eventCnt == 0 && walking(); }));
        place("Player", c.child);
        t->frames(1);
        // Set after the frame above, so that frame cannot change it before the tap.
        game::DialogueManager::instance->count = c.sentence;
        tapWorld(at("Basket") + eng::Vec2(0, 1));
        EXPECT_EQ(m.objectValue[1], c.picked) << c.child.x << ", " << c.child.y << " sentence " << c.sentence;
    }
}

}  // namespace
