// The mole game played headless in its real scene: creatures come out on the schedule, a
// touch on a head catches, the turtle ends the play, and the result follows the catches.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/flow/FlowFixture.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch2/Ch2_GameManager.h"
#include "game/minigames/ch2/Ch2_Mole.h"
#include "game/minigames/ch2/Ch2_NormalMole.h"
#include "game/minigames/ch2/Ch2_Timer.h"

namespace {

using game::Ch2_GameManager;
using game::Ch2_Mole;
using State = Ch2_GameManager::GameState;

// Plays the scene Chapter2-1 by finding creatures in the world, turning a point on their head into
// a screen position and tapping there. SetUp passes the title card and runs frames until the game
// has started, so each test begins with play under way and the first creatures already out.
// Creatures keep moving whenever frames run, so positions are read just before a tap. The catch
// count and the timer are static, which lets a test read them, or set the count, without going
// through an object.
class MoleGame : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        startWithManagers();
        open("Chapter2-1");
        t->tap(960, 540);  // the title card
        // The limit is ten seconds at whatever rate fps holds, so it stays the same length when a
        // test changes the frame rate.
        for (int i = 0; i < 10 * fps && !manager().isGameStart; ++i) t->frames(1);
        ASSERT_TRUE(manager().isGameStart);
    }

    Ch2_GameManager& manager() { return *obj("GameMgr")->getComponent<Ch2_GameManager>(); }
    // A running total of the pop sound, used as the count of creatures that have come out.
    int pops() { return t->engine().module<eng::AudioModule>()->recorder().plays("mole_pop"); }

    /// The oldest creature named `name` that is out of its hole far enough to be touched.
    Ch2_Mole* risen(const std::string& name, bool caughtToo = false) {
        Ch2_Mole* found = nullptr;
        // The visitor returns true to go on and false to stop, so the search ends at the first
        // match.
        t->world().visitAll([&](eng::SceneObject& o) {
            if (o.name() != name || !o.activeInHierarchy() || o.isDestroyed()) return true;
            auto* m = o.getComponent<Ch2_Mole>();
            // Height is measured from the creature's own starting position, so the same 0.6 holds
            // for each hole. Creatures already caught are passed over unless the caller asks for
            // them.
            if (m && (caughtToo || !m->isCorrectTouch) && o.transform().position().y > m->initPos.y + 0.6f) found = m;
            return found == nullptr;
        });
        return found;
    }
    Ch2_Mole* waitForRisen(const std::string& name = "Creature") {
        // Gives up after 1200 frames and returns null, which the callers check before using the
        // result.
        for (int i = 0; i < 1200; ++i) {
            if (auto* m = risen(name)) return m;
            t->frames(1);
        }
        return nullptr;
    }
    /// Taps 0.5 units below the top of the creature's head.
    void tapHead(const Ch2_Mole& m) {
        // The position is read at the moment of the tap; one taken earlier would lag behind a
        // creature that is still rising or sinking.
        const eng::Vec3 at = m.transform().position();
        const eng::Vec2 p = eng::Camera::main()->worldToScreen(eng::Vec3(at.x, at.y + 2.25f, 0));
        t->tap(p.x, p.y);
    }
};

TEST_F(MoleGame, TouchingAHeadCatchesAndTouchingItAgainDoesNotCountTwice) {
    Ch2_Mole* m = waitForRisen();
    ASSERT_NE(m, nullptr);
    // Kept before the first tap because each touch halves the speed again: a half after the first,
    // a quarter after the second.
    const float speed = m->moveSpeed;
    auto& sr = *m->object().getComponent<eng::SpriteRenderer>();
    tapHead(*m);
    EXPECT_TRUE(m->isCorrectTouch);
    EXPECT_EQ(Ch2_GameManager::nowCaughtMole, 1);
    EXPECT_FLOAT_EQ(m->moveSpeed, speed / 2);
    EXPECT_EQ(sr.sprite(), m->hitSprite);
    EXPECT_FALSE(m->object().getComponent<eng::CapsuleCollider2D>()->enabled());
    EXPECT_EQ(t->engine().module<eng::AudioModule>()->recorder().plays("mole_catch"), 1);
    EXPECT_EQ(obj("GameUI/Caught/CaughtText")->getComponent<eng::Text>()->text(), "1 / 20");
    // The second touch still slows the creature although its collider is off by now, but the count
    // stays at 1.
    tapHead(*m);
    EXPECT_EQ(Ch2_GameManager::nowCaughtMole, 1);
    EXPECT_FLOAT_EQ(m->moveSpeed, speed / 4);
}

// A creature comes up, stays and goes down in the same game time at any frame rate: its
// rise and fall step after waits of 0.01 s, which at 144 frames a second end every other frame.
TEST_F(MoleGame, ACreatureIsOutAsLongAtAnyFrameRate) {
    struct Out {
        double lifetime, risen;  // game seconds from its first frame to its end; above the rim
        float existTime;
    };
    auto firstCreature = [&](double f) -> Out {
        // fps has to be set before SetUp, which builds the new engine and uses the rate for its
        // own time limit.
        fps = f;
        t.reset();
        SetUp();
        // A reference, not a plain pointer: it becomes empty when the creature is removed, and
        // that ends the loop below.
        eng::Ref<eng::SceneObject> creature;
        for (int i = 0; i < 10 * f && !creature; ++i) {
            t->world().visitAll([&](eng::SceneObject& o) {
                if (o.name() == "Creature" && o.activeInHierarchy() && !o.isDestroyed()) creature = o.ref();
                return !creature;
            });
            if (!creature) t->frames(1);
        }
        EXPECT_TRUE(creature);
        if (!creature) return {};
        auto* m = creature->getComponent<Ch2_Mole>();
        // Taken when the creature is first seen, before the frames below move it, so it marks a
        // fixed height 0.6 above that start.
        const float rim = creature->transform().position().y + 0.6f;
        const double start = t->clock().gameTime();
        t->frames(1);  // its first frame: it takes its kind's time out
        const float existTime = m->existTime;
        double risen = 0;
        for (int i = 0; i < 10 * f && creature; ++i) {
            t->frames(1);
            // Adds up the length of the frames that end with the creature above the rim, which
            // makes the sum comparable between frame rates.
            if (creature && creature->transform().position().y > rim) risen += t->clock().frameTime();
        }
        EXPECT_FALSE(creature) << "it went back down and was removed";
        return {t->clock().gameTime() - start, risen, existTime};
    };
    const Out at60 = firstCreature(60);
    // Three frames of tolerance, 0.05 s, for steps that can only end on a frame.
    EXPECT_NEAR(at60.lifetime, at60.existTime, 3 / 60.0);
    for (double f : {30.0, 144.0, 240.0}) {
        SCOPED_TRACE(f);
        const Out o = firstCreature(f);
        EXPECT_FLOAT_EQ(o.existTime, at60.existTime) << "the same creature comes first";
        // Allows two frames of each of the two runs compared: 0.1 s at 30 frames a second, about
        // 0.042 s at 240.
        EXPECT_NEAR(o.lifetime, at60.lifetime, 2 / f + 2 / 60.0);
        EXPECT_NEAR(o.risen, at60.risen, 2 / f + 2 / 60.0);
    }
}

TEST_F(MoleGame, ATouchThatStartsOverAWidgetIsIgnored) {
    Ch2_Mole* m = waitForRisen();
    ASSERT_NE(m, nullptr);
    eng::SceneObject* cover = obj("MiniGameResult/ScreenImage");  // a full-screen widget
    cover->setActive(true);
    tapHead(*m);
    EXPECT_FALSE(m->isCorrectTouch);
    EXPECT_EQ(Ch2_GameManager::nowCaughtMole, 0);
    cover->setActive(false);
    // The same tap on the same creature now counts, so the earlier miss was due to the widget and
    // not to the aim.
    tapHead(*m);
    EXPECT_TRUE(m->isCorrectTouch);
    EXPECT_EQ(Ch2_GameManager::nowCaughtMole, 1);
}

TEST_F(MoleGame, ATouchBesideTheHeadOrBelowTheRimMissesAndTheHeadTestGoesByTheCapsule) {
    Ch2_Mole* m = waitForRisen();
    ASSERT_NE(m, nullptr);
    // This comes to 1.12 units on each side of the middle. The first tap, at 1.27, has to miss and
    // the last, at 0.97, has to hit.
    const float half = 0.2f * 8 * 0.7f;  // capsule width 8 at a horizontal scale of 0.7
    const eng::Vec3 at = m->transform().position();
    auto tapWorld = [&](float x, float y) {
        const eng::Vec2 p = eng::Camera::main()->worldToScreen(eng::Vec3(x, y, 0));
        t->tap(p.x, p.y);
    };
    tapWorld(at.x + half + 0.15f, at.y + 2.25f);
    // In the middle of the head sideways but 0.2 below initHead, so only the height can make it
    // miss.
    tapWorld(at.x, m->initHead - 0.2f);
    EXPECT_FALSE(m->isCorrectTouch);
    // The position is read again because the creature may have moved during the two taps before.
    tapWorld(m->transform().position().x + half - 0.15f, m->transform().position().y + 2.25f);
    EXPECT_TRUE(m->isCorrectTouch);
}

TEST(MoleTouches, OnlyTheFirstOfTwoTouchesBegunInOneFrameOnAHeadIsHandled) {
    const std::vector<eng::Touch> touches = {{0, {10, 10}, eng::TouchPhase::Moved},
                                             {1, {500, 500}, eng::TouchPhase::Began},
                                             {2, {501, 501}, eng::TouchPhase::Began}};
    int asked = 0;
    // Accepts both begun touches, so the result shows which one is picked, and counts its calls to
    // show when the search stops.
    auto onHead = [&](eng::Vec2 p) {
        ++asked;
        return p.x >= 500;
    };
    // The result is a position in the list, not a yes or no: entry 1 is the first touch in the
    // Began phase.
    EXPECT_EQ(Ch2_Mole::firstTouchOn(touches, onHead), std::optional<size_t>(1));
    EXPECT_EQ(asked, 1) << "the moved touch is not asked about, the second begun one not at all";
}

TEST_F(MoleGame, TheScheduleIsAppliedOncePerEvenSecondAndNothingFromTheThirtiethOn) {
    // Keys are whole seconds of the timer, values the creatures that come out in them. The fifteen
    // entries add up to the 35 checked at the end.
    const std::map<int, int> expected = {{0, 2},  {2, 3},  {4, 2},  {6, 2},  {8, 3},  {10, 2}, {12, 2}, {14, 3},
                                         {16, 2}, {18, 2}, {20, 2}, {22, 2}, {24, 3}, {26, 2}, {28, 3}};
    std::map<int, int> placed;
    // SetUp has already run the frame in which play started, so its creatures are in the total
    // before the loop begins.
    int before = pops();
    // The first two came out in the frame play started.
    placed[0] = before;
    while (manager().state == State::Playing) {
        // The timer is read before the frame runs, so a creature is filed under the second in
        // which that frame began; a reading of 2.4 goes to key 2.
        const int second = static_cast<int>(game::Ch2_Timer::myTime);
        t->frames(1);
        const int now = pops();
        // Adding instead of assigning means that a schedule entry applied twice within its second
        // shows up as too large a count.
        if (now != before) placed[second] += now - before;
        before = now;
        ASSERT_LT(t->clock().realTime(), 120) << "the play never ended";
    }
    EXPECT_EQ(placed, expected);
    EXPECT_EQ(pops(), 35);
    // Nothing was caught, so running out of time has to end in a loss.
    EXPECT_EQ(manager().state, State::Fail);
}

TEST_F(MoleGame, TheTurtleEndsThePlayAndTwentyCatchesBeforeItStillWin) {
    while (manager().updateController < 10) t->frames(1);
    Ch2_Mole* turtle = waitForRisen("Turtle");
    ASSERT_NE(turtle, nullptr);
    EXPECT_TRUE(turtle->isNamsaeng);
    EXPECT_EQ(turtle->holeNum, 2);
    EXPECT_EQ(turtle->object().getComponent<eng::SpriteRenderer>()->sortingLayerName(), "Ch2_1P");
    // Sets the count straight to the 20 that the caught text shows as its goal, so that the turtle
    // is the only creature touched.
    Ch2_GameManager::nowCaughtMole = 20;
    tapHead(*turtle);
    EXPECT_TRUE(game::Ch2_Timer::isTimerEnded);
    // The touch moves the timer to its end at 30 instead of letting the remaining seconds run.
    EXPECT_FLOAT_EQ(game::Ch2_Timer::myTime, 30);
    EXPECT_EQ(Ch2_GameManager::nowCaughtMole, 20) << "the turtle is no catch";
    EXPECT_EQ(t->engine().module<eng::AudioModule>()->recorder().plays("turtle_hide"), 1);
    EXPECT_EQ(manager().state, State::Success);
    EXPECT_TRUE(obj("MiniGameResult/ScreenImage")->activeSelf());
    // The screen image is up at once, while the buttons and the hidden widgets are checked only
    // after 1.1 seconds.
    t->seconds(1.1);
    EXPECT_TRUE(obj("MiniGameResult/NextButton")->activeSelf());
    EXPECT_FALSE(obj("GameUI/Caught")->activeSelf());
    EXPECT_FALSE(obj("GameUI/Timer")->activeSelf());
}

}  // namespace
