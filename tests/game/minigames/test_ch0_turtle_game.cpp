// The turtle game played headless in its real scene: which taps dig, when the hide button
// comes and blinks, the holes, the full ten seconds of every stage, the car pass, the loss
// after the one-second freeze and the win after the fifth stage.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/flow/FlowFixture.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch0/Ch0_GameManager.h"
#include "game/minigames/ch0/Ch0_Timer.h"

namespace {

using game::Ch0_GameManager;
using game::Ch0_Timer;

// Plays the scene Chapter0-1 with simulated taps and checks the outcome on the manager, the
// widgets and the sound recorder. SetUp passes the title card and stops at the first banner, so a
// test has to call waitUntilPlaying before its taps can dig. In this game isEnded is true while a
// stage is being played and false during a banner, contrary to what the name suggests. The stage
// number and the hidden state are static members of the manager, and the helpers read them to know
// how deep to dig.
constexpr float kRoadX = 960, kRoadY = 420;  // a spot on the road, away from every widget

class TurtleGame : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        startWithManagers();
        open("Chapter0-1");
        t->tap(960, 540);  // the title card
        // The loop waits only while nowStage is 0, so the static has to be back at 0 by then; a
        // leftover 5 would end the wait at once and fail the check below. The 900 frames are 15
        // seconds at 60 frames a second and keep a stuck intro from hanging the test.
        for (int i = 0; i < 900 && Ch0_GameManager::nowStage == 0; ++i) t->frames(1);
        ASSERT_TRUE(game::GameIntroCtrl::isIntroEnd);
        ASSERT_EQ(Ch0_GameManager::nowStage, 1) << "the first banner";
    }

    // The accessors look their object up on each call and keep no pointer, so they stay valid
    // after a test has rebuilt the engine.
    Ch0_GameManager& manager() { return *obj("GameMgr")->getComponent<Ch0_GameManager>(); }
    eng::Button& hideButton() { return *obj("GameUI/HideButton")->getComponent<eng::Button>(); }
    eng::Image& hideImage() { return *obj("GameUI/HideButton")->getComponent<eng::Image>(); }
    float timerTime() { return obj("GameUI/Timer/Fill")->getComponent<Ch0_Timer>()->myTime; }
    // A running total for the current engine, not the count since the last call; rebuilding the
    // engine starts it from zero.
    int plays(const char* clip) { return t->engine().module<eng::AudioModule>()->recorder().plays(clip); }
    void waitUntilPlaying() {
        // Waits for isEnded to become true, which here marks the start of play after the banner.
        for (int i = 0; i < 600 && !manager().isEnded; ++i) t->frames(1);
        ASSERT_TRUE(manager().isEnded);
    }
    void dig(int taps) {
        for (int i = 0; i < taps; ++i) t->tap(kRoadX, kRoadY);
    }
    /// Frames until `done`, at most `seconds` of frame time; false when it never held.
    template <class Done>
    bool runUntil(Done done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. For
        // 5 seconds the loop runs 301 frames, and the final call looks at the state after the last
        // of them.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            if (done()) return true;
            t->frames(1);
        }
        return done();
    }
    /// Digs the running stage deep enough and hides the turtle.
    void digAndHide() {
        // The depth follows the running stage: 31 taps in stage 1, 46 in stage 4.
        dig(Ch0_GameManager::tapsNeeded(Ch0_GameManager::nowStage));
        // Gives the game a frame to switch the button on before it is checked and tapped.
        t->frames(1);
        ASSERT_TRUE(hideButton().enabled());
        tapObject("GameUI/HideButton");
        ASSERT_TRUE(Ch0_GameManager::isCompleted);
    }
};

TEST(TurtleGameRules, TapsNeededAndTheHolePictureForACount) {
    // The threshold grows by five per stage, 26 + 5 * stage: 31 for stage 1 and 51 for stage 5.
    EXPECT_EQ(Ch0_GameManager::tapsNeeded(1), 31);
    EXPECT_EQ(Ch0_GameManager::tapsNeeded(2), 36);
    EXPECT_EQ(Ch0_GameManager::tapsNeeded(3), 41);
    EXPECT_EQ(Ch0_GameManager::tapsNeeded(4), 46);
    EXPECT_EQ(Ch0_GameManager::tapsNeeded(5), 51);
    struct Case {
        int taps, hole;
    };
    // A new picture comes with every fifth tap, and -1 means no hole yet. The values follow taps /
    // 5 - 1 in whole numbers: 4 gives -1, 29 gives 4, 30 gives 5 and 51 gives 9.
    for (Case c : {Case{0, -1}, Case{4, -1}, Case{5, 0}, Case{9, 0}, Case{10, 1}, Case{29, 4}, Case{30, 5}, Case{34, 5},
                   Case{35, 6}, Case{51, 9}})
        EXPECT_EQ(Ch0_GameManager::holeIndex(c.taps), c.hole) << c.taps << " taps";
}

TEST_F(TurtleGame, TapsCountOnlyWhileAStageIsPlayedAndNotOnAWidget) {
    // The stage banner: the game stands still and taps do not dig.
    ASSERT_FALSE(manager().isEnded);
    dig(3);
    EXPECT_EQ(manager().touchCount, 0);
    EXPECT_EQ(plays("dig"), 0);
    waitUntilPlaying();
    dig(3);
    EXPECT_EQ(manager().touchCount, 3);
    EXPECT_EQ(plays("dig"), 3);
    // The hide button, still invisible and off, catches the touch: no dig.
    EXPECT_FALSE(hideButton().enabled());
    tapObject("GameUI/HideButton");
    EXPECT_EQ(manager().touchCount, 3);
    EXPECT_FALSE(Ch0_GameManager::isCompleted);
    // A touch held down digs once.
    t->input().press({kRoadX, kRoadY});
    // Several frames pass with the finger down, yet the count may rise only from 3 to 4.
    t->frames(5);
    t->input().release();
    t->frames(1);
    EXPECT_EQ(manager().touchCount, 4);
}

TEST_F(TurtleGame, TheHideButtonComesAtTheThresholdBlinksAndHidesTheTurtle) {
    waitUntilPlaying();
    EXPECT_EQ(hideImage().color().a, 0.0f) << "invisible until the hole is deep enough";
    // One tap short of the 31 that stage 1 needs.
    dig(30);
    EXPECT_FALSE(hideButton().enabled());
    EXPECT_FALSE(manager().isHideClicked);
    // The holes stop at the sixth picture, shown from 30 taps on.
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(obj("Holes/Hole" + std::to_string(k))->activeSelf()) << k;
    dig(1);
    EXPECT_TRUE(hideButton().enabled());
    // isHideClicked turns true when the button appears, before anyone has tapped it.
    EXPECT_TRUE(manager().isHideClicked);
    EXPECT_EQ(hideImage().color(), eng::Color::white());
    // It blinks between its two frames every 0.3 s.
    const auto& frames = manager().hideSprite;
    EXPECT_EQ(hideImage().sprite(), frames[1]);
    // Slightly more than one interval, so frame rounding cannot leave the check just before the
    // change. The next wait brings the total to 0.62 s, just past the second change at 0.6 s.
    t->seconds(0.32);
    EXPECT_EQ(hideImage().sprite(), frames[0]);
    t->seconds(0.3);
    EXPECT_EQ(hideImage().sprite(), frames[1]);
    tapObject("GameUI/HideButton");
    EXPECT_TRUE(Ch0_GameManager::isCompleted);
    EXPECT_FALSE(obj("Turtle")->activeSelf());
    EXPECT_EQ(plays("turtle_hide"), 1);
    EXPECT_EQ(hideImage().sprite(), frames[2]);
    // Longer than two blink intervals, so a blink still running would have changed the picture by
    // now.
    t->seconds(0.7);
    EXPECT_EQ(hideImage().sprite(), frames[2]) << "the blinking stopped";
    // Taps after hiding still dig.
    dig(2);
    // 30 + 1 + 2 taps on the road; the tap on the hide button is not among them.
    EXPECT_EQ(manager().touchCount, 33);
    EXPECT_EQ(plays("dig"), 33);
}

TEST_F(TurtleGame, HidingEarlyLeavesTheStageItsTenSecondsThenTheCarPassesAndTheNextStageBegins) {
    waitUntilPlaying();
    // Measured from the start of play and not from the hiding, because hiding early must not
    // shorten the stage.
    const double start = t->clock().gameTime();
    digAndHide();
    ASSERT_TRUE(runUntil([this] { return timerTime() >= 9.9f; }, 12));
    EXPECT_TRUE(manager().isEnded) << "still the same stage";
    EXPECT_EQ(Ch0_GameManager::nowStage, 1);
    EXPECT_EQ(plays("thud"), 0);
    ASSERT_TRUE(runUntil([] { return Ch0_GameManager::nowStage == 2; }, 5));
    // The stage number changes only after the full ten seconds and the car's pass. The tolerance
    // of 0.1 s is six frames at 60 frames a second.
    EXPECT_NEAR(t->clock().gameTime() - start, 10 + Ch0_GameManager::kCarPassSeconds, 0.1);
    EXPECT_EQ(plays("thud"), 1) << "the car went over the hidden turtle";
    EXPECT_FALSE(manager().isEnded) << "the next banner";
    EXPECT_EQ(manager().touchCount, 0);
    EXPECT_FALSE(Ch0_GameManager::isCompleted);
    EXPECT_FALSE(hideButton().enabled());
    EXPECT_FALSE(obj("Holes/Hole0")->activeSelf());
    // Markers count from 0 and stages from 1, so Marker1 lit and Marker2 unlit stand for stage 2.
    EXPECT_EQ(obj("GameUI/Markers/Marker1")->getComponent<eng::Image>()->color(), eng::Color::white());
    EXPECT_NE(obj("GameUI/Markers/Marker2")->getComponent<eng::Image>()->color(), eng::Color::white());
    waitUntilPlaying();
    EXPECT_TRUE(obj("Turtle")->activeSelf());
    EXPECT_EQ(obj("Car")->getComponent<eng::Animation>()->time(), 0) << "a new car at the stage's start";
    // Stage 2 needs 36 taps.
    dig(35);
    t->frames(1);
    EXPECT_FALSE(hideButton().enabled());
    dig(1);
    t->frames(1);
    EXPECT_TRUE(hideButton().enabled());
}

TEST_F(TurtleGame, AStageWithoutHidingFreezesASecondThenShowsTheLosePanel) {
    waitUntilPlaying();
    // Well past the 31 taps needed, so the loss comes from not hiding and not from a shallow hole.
    dig(40);
    ASSERT_TRUE(runUntil([this] { return timerTime() >= 10; }, 11));
    t->frames(1);
    EXPECT_EQ(t->clock().scale(), 0.0f) << "the game stands still";
    // Game time stands still at scale 0, so the length of the freeze can only be measured in real
    // time.
    const double frozen = t->clock().realTime();
    tapObject("GameUI/HideButton");
    EXPECT_FALSE(Ch0_GameManager::isCompleted) << "too late: the car has come";
    // isClear reaches 3 after a loss here and after a win in the next test, so the buttons on the
    // panel tell the two apart.
    ASSERT_TRUE(runUntil([this] { return manager().isClear == 3; }, 2));
    EXPECT_NEAR(t->clock().realTime() - frozen, 1.0, 0.05);
    EXPECT_TRUE(obj("MiniGameResult/QuitButton")->activeSelf());
    EXPECT_FALSE(obj("MiniGameResult/NextButton")->activeSelf());
    EXPECT_FALSE(obj("MiniGameResult/RetryButton")->activeSelf());
    EXPECT_FALSE(obj("GameUI/Markers/Marker0")->activeSelf());
    EXPECT_FALSE(obj("GameUI/Timer")->activeSelf());
    EXPECT_EQ(hideImage().color().a, 0.0f) << "no button beside the panel";
    EXPECT_FALSE(hideButton().enabled());
    EXPECT_EQ(plays("thud"), 0);
    EXPECT_EQ(Ch0_GameManager::nowStage, 1);
}

TEST_F(TurtleGame, TheFourthStageEndsWithABumpAndTheFifthWinsWithout) {
    struct Case {
        int stage;
        int bumps;
        bool won;
    };
    for (Case c : {Case{4, 1, false}, Case{5, 0, true}}) {
        SCOPED_TRACE(c.stage);
        t.reset();
        SetUp();
        // Set while the banner is up, so the play that follows counts as the row's stage and
        // digAndHide takes its number of taps from it.
        Ch0_GameManager::nowStage = c.stage;  // the banner of stage 1 still runs
        waitUntilPlaying();
        digAndHide();
        // Either outcome ends the wait: stage 4 moves on to the next number, stage 5 raises the
        // result. The limit of 15 seconds leaves room for the ten of the stage and the car's pass.
        ASSERT_TRUE(runUntil([&] { return Ch0_GameManager::nowStage != c.stage || manager().isClear == 3; }, 15));
        EXPECT_EQ(plays("thud"), c.bumps);
        EXPECT_EQ(manager().isClear == 3, c.won);
        EXPECT_EQ(obj("MiniGameResult/NextButton")->activeSelf(), c.won);
        EXPECT_EQ(Ch0_GameManager::nowStage, 5) << "a won fifth stage has no stage after it";
        if (c.won) {
            EXPECT_EQ(hideImage().color().a, 0.0f);
        }
    }
}

}  // namespace
