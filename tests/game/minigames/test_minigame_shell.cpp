// The frame every mini-game shares: the title card and its countdown, the stage banner, the
// result panel and what its buttons write into the progress record.
#include "engine/audio/AudioModule.h"
#include "engine/ui/Text.h"
#include "game/minigames/ShellFixture.h"

namespace shelltest {
namespace {

using game::GameIntroCtrl;

// The index is one less than the numeral it stands for, so index 2 is "Three" and a countdown goes
// through 2, 1, 0.
constexpr const char* kNumerals[3] = {"MiniGameIntro/TitleCard/Count/One", "MiniGameIntro/TitleCard/Count/Two",
                                      "MiniGameIntro/TitleCard/Count/Three"};

class TitleCard : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startWithManagers();
        openGame();
    }
    /// Touches the card and runs until the countdown is on.
    void startCount() {
        tapObject("TitleCard");
        // The count begins a moment after the touch, so this runs until isCount is set, for a
        // second at most. Tests that measure the count start from this point.
        secondsWhile([&] { return !intro()->isCount; }, 1);
        ASSERT_TRUE(intro()->isCount);
    }
    /// Which numeral shows: 0, 1, 2, or -1 for none (and -2 for more than one).
    int numeralShown() {
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (shown(kNumerals[i])) found = found == -1 ? i : -2;
        return found;
    }
};

TEST_F(TitleCard, HoldsTheGameStillUntilTouched) {
    t->seconds(2);
    EXPECT_EQ(clockScale(), 0);
    EXPECT_FALSE(GameIntroCtrl::isIntroEnd);
    EXPECT_TRUE(shown("MiniGameIntro/TitleCard/Card/Title"));
    EXPECT_FALSE(shown("MiniGameIntro/TitleCard/Count"));
    EXPECT_FALSE(intro()->isClicked);
}

TEST_F(TitleCard, ADoubleTouchStartsOneCountdown) {
    tapObject("TitleCard");
    tapObject("TitleCard");  // within the first touch's 0.2 s
    t->seconds(0.2);
    ASSERT_TRUE(intro()->isClicked);
    // The starting value is read once the count has begun, so the checks below measure how much it
    // falls and not how long the touch took. Two countdowns running together would take off 1.0 in
    // half a second instead of 0.5.
    const float left = intro()->countDown;
    t->seconds(0.5);
    EXPECT_NEAR(left - intro()->countDown, 0.5, 0.02) << "the countdown runs once, at the pace of real time";
    EXPECT_FALSE(shown("MiniGameIntro/TitleCard/Card"));
    EXPECT_TRUE(shown("MiniGameIntro/TitleCard/Count"));
    // A touch during the count changes nothing either.
    tapObject("TitleCard");
    t->seconds(0.3);
    // The total is 0.5 s and 0.3 s of waiting plus two frames for the touch in between, about
    // 0.833 s.
    EXPECT_NEAR(left - intro()->countDown, 0.8 + 2.0 / 60, 0.02);
    // Three touches, one click: the second and third were ignored altogether.
    EXPECT_EQ(t->engine().module<eng::AudioModule>()->recorder().plays("button_click"), 1);
}

TEST_F(TitleCard, ShowsOneNumeralPerWholeSecondOfRealTime) {
    startCount();
    struct Sample {
        double at;  // seconds since the count began
        int numeral;
    };
    double now = 0;
    // The samples lie 0.05 s on either side of each change, so a numeral that switches early or
    // late by more than that is caught.
    for (Sample s :
         {Sample{0.05, 2}, Sample{0.95, 2}, Sample{1.05, 1}, Sample{1.95, 1}, Sample{2.05, 0}, Sample{2.95, 0}}) {
        SCOPED_TRACE(s.at);
        // The times are counted from the start of the count, so each step runs just the
        // difference: from 0.95 to 1.05 is 0.1 s.
        t->seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(numeralShown(), s.numeral);
        EXPECT_EQ(clockScale(), 0);
    }
    EXPECT_EQ(t->engine().module<eng::AudioModule>()->recorder().plays("countdown_beep"), 3);
}

TEST_F(TitleCard, ReleasesTheGameTwoSecondsAfterTheCount) {
    startCount();
    // The count is over when countDown falls below 0. Measuring from here keeps the length of the
    // count out of the figure for the release.
    secondsWhile([&] { return intro()->countDown >= 0; }, 4);
    EXPECT_TRUE(shown("MiniGameIntro/TitleCard/Start"));
    EXPECT_EQ(numeralShown(), -1);
    const double released = secondsWhile([&] { return !GameIntroCtrl::isIntroEnd; }, 4);
    // Each real-time wait ends on a frame boundary: at most one frame late per wait.
    EXPECT_GE(released, 1.1 + 1.0 - 1e-6);
    // The two waits add up to 2.1 s, and the twelve spare frames put the upper limit at 2.3 s. The
    // 1e-6 in the lower limit allows for rounding in the summed frame times.
    EXPECT_LE(released, 1.1 + 1.0 + 12 / 60.0);
    EXPECT_EQ(clockScale(), 1);
    // The card is still there when the flag is set, so it gets one more frame to go away.
    t->frames(1);
    EXPECT_EQ(obj("MiniGameIntro/TitleCard"), nullptr) << "the card removes itself";
    EXPECT_TRUE(GameIntroCtrl::isIntroEnd) << "the release outlives the card";
}

class ResultPanel : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        startWithManagers();
    }
    // A snapshot of the progress fields that a result can change. The last two belong to a single
    // chapter; the first four are shared by the whole game. record() fills it by position, so the
    // order of the fields here must match the list there.
    struct Record {
        int nowStage, nowChapter, nowStoryChapter, nowStoryStage, library, firstGame;
    };
    Record record(int chapter) {
        auto& g = gm();
        return {g.nowStage,
                g.nowChapter,
                g.nowStoryChapter,
                g.nowStoryStage,
                game::MiniGameManager::libraryField(g, chapter),
                game::MiniGameManager::firstGameField(g, chapter)};
    }
    void setRecord(int chapter, Record r) {
        auto& g = gm();
        g.nowStage = r.nowStage;
        g.nowChapter = r.nowChapter;
        g.nowStoryChapter = r.nowStoryChapter;
        g.nowStoryStage = r.nowStoryStage;
        // libraryField and firstGameField return references into the progress record, so the same
        // calls serve for reading in record() and for writing here.
        game::MiniGameManager::libraryField(g, chapter) = r.library;
        game::MiniGameManager::firstGameField(g, chapter) = r.firstGame;
    }
};

TEST_F(ResultPanel, ShowsTheOutcomeAndStandsTheGameStill) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        openGame();
        t->frames(1);
        for (const char* p : {"ScreenImage", "WinText", "LoseText", "NextButton", "QuitButton", "RetryButton"})
            EXPECT_FALSE(shown(std::string("MiniGameResult/") + p)) << p;
        // The clock is set running first, so the 0 checked below must come from ShowResult and not
        // from the title card.
        t->clock().setScale(1);
        game().ShowResult(win);
        t->frames(1);
        EXPECT_EQ(clockScale(), 0);
        EXPECT_TRUE(shown("MiniGameResult/ScreenImage"));
        EXPECT_EQ(shown("MiniGameResult/WinText"), win);
        EXPECT_EQ(shown("MiniGameResult/NextButton"), win);
        EXPECT_EQ(shown("MiniGameResult/LoseText"), !win);
        EXPECT_EQ(shown("MiniGameResult/QuitButton"), !win);
        EXPECT_FALSE(shown("MiniGameResult/RetryButton")) << "the lose panel offers only the way through the story";
        EXPECT_EQ(t->engine().module<eng::AudioModule>()->recorder().plays(win ? "success" : "fail"), 1);
        // The recorder is emptied so that the next pass counts its own sounds alone.
        t->engine().module<eng::AudioModule>()->recorder().clear();
    }
}

TEST_F(ResultPanel, ButtonsWriteTheRecordAndLeave) {
    // The sevens differ from what a first play writes in chapters 1 to 4, so a field that still
    // holds 7 was left alone. The library value 2 and firstGame 0 stand for a chapter that has not
    // been won yet.
    const Record before{7, 7, 7, 7, 2, 0};
    struct Case {
        const char* what;
        int chapter;
        bool win;
        bool throughLibrary;
        int firstGame;
        const char* scene;
        Record after;
        bool saved;
    };
    // A win on the first play raises library from 2 to 3 and firstGame from 0 to 1, while a loss
    // leaves both. A run from the library, or one after an earlier win, goes back to the library
    // and changes nothing in the record.
    const Case cases[] = {
        {"chapter 1 lost on the first play", 1, false, false, 0, "StorySceneLoader", {2, 1, 1, 2, 2, 0}, true},
        {"chapter 1 won on the first play", 1, true, false, 0, "StorySceneLoader", {2, 1, 1, 3, 3, 1}, true},
        {"chapter 2 won on the first play", 2, true, false, 0, "StorySceneLoader", {1, 2, 2, 3, 3, 1}, true},
        {"chapter 3 lost on the first play", 3, false, false, 0, "StorySceneLoader", {3, 2, 3, 3, 2, 0}, true},
        {"chapter 4 won on the first play", 4, true, false, 0, "StorySceneLoader", {4, 1, 4, 3, 3, 1}, true},
        {"chapter 0 lost: its story scene wrote the way back",
         0,
         false,
         false,
         0,
         "StorySceneLoader",
         {7, 7, 7, 7, 2, 0},
         false},
        {"chapter 0 won", 0, true, false, 0, "StorySceneLoader", {0, 1, 5, 4, 3, 1}, true},
        {"won from the library", 1, true, true, 0, "Library", {7, 7, 7, 7, 2, 0}, false},
        {"lost from the library", 2, false, true, 0, "Library", {7, 7, 7, 7, 2, 0}, false},
        {"won again after a first win", 1, true, false, 1, "Library", {7, 7, 7, 7, 2, 1}, false},
        {"lost after a first win", 4, false, false, 1, "Library", {7, 7, 7, 7, 2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new game, so neither the record nor a saved key from the case
        // before can make it pass.
        t.reset();
        SetUp();
        Record start = before;
        start.firstGame = c.firstGame;
        setRecord(c.chapter, start);
        // This flag decides where the buttons lead, so it is set before the game is opened and its
        // result shown.
        gm().isThroughLibrary = c.throughLibrary;
        openGame(c.chapter);
        skipIntro();
        game().ShowResult(c.win);
        t->frames(1);
        // The panel shows Next after a win and Quit after a loss, so the outcome decides which
        // button can be pressed.
        tapObject(c.win ? "MiniGameResult/NextButton" : "MiniGameResult/QuitButton");
        t->frames(1);
        EXPECT_EQ(scene(), c.scene);
        EXPECT_EQ(clockScale(), 1);
        const Record r = record(c.chapter);
        EXPECT_EQ(r.nowStage, c.after.nowStage);
        EXPECT_EQ(r.nowChapter, c.after.nowChapter);
        EXPECT_EQ(r.nowStoryChapter, c.after.nowStoryChapter);
        EXPECT_EQ(r.nowStoryStage, c.after.nowStoryStage);
        EXPECT_EQ(r.library, c.after.library);
        EXPECT_EQ(r.firstGame, c.after.firstGame);
        // The key exists once the record has been saved. Cases that write nothing must leave it
        // absent, and the stored value is compared only where there is one.
        EXPECT_EQ(hasKey("STORY_STAGE"), c.saved);
        if (c.saved) {
            EXPECT_EQ(stored("STORY_STAGE"), c.after.nowStoryStage);
        }
        EXPECT_FALSE(gm().isThroughLibrary) << "a run from the library ends there";
    }
}

TEST_F(ResultPanel, RetryReopensTheGameThroughItsLoaderAndWritesNothing) {
    openGame(2);
    game().ShowResult(false);
    t->frames(1);
    // Called directly, since the lose panel does not show a retry button to tap.
    game().Retry();
    t->frames(1);
    EXPECT_EQ(scene(), "GameSceneLoader");
    EXPECT_EQ(clockScale(), 1);
    EXPECT_FALSE(hasKey("STORY_STAGE"));
}

TEST_F(ResultPanel, TheStageBannerRunsInRealTimeAndStartsTheStage) {
    openGame(3);
    // This first call comes too early and has to be dropped, not kept for later: the second call
    // below asks for the banner again after the release.
    game().banner(2);
    t->frames(1);
    EXPECT_FALSE(shown("MiniGameStageBanner/RevealStage")) << "no banner before the intro has released the game";
    // Setting the flag by hand stands in for playing through the title card.
    GameIntroCtrl::isIntroEnd = true;
    game().banner(2);
    t->frames(1);
    EXPECT_TRUE(shown("MiniGameStageBanner/RevealStage"));
    EXPECT_EQ(obj("MiniGameStageBanner/RevealStage")->getComponent<eng::Text>()->text(), "STAGE : 2");
    EXPECT_EQ(clockScale(), 0);
    // The clock stands at 0 here, so the banner cannot depend on game time to go away. It stays
    // for 1.1 s, with up to eleven frames to spare, which is about 1.28 s.
    const double hidden = secondsWhile([&] { return shown("MiniGameStageBanner/RevealStage"); }, 3);
    EXPECT_GE(hidden, 1.1 - 1e-6);
    EXPECT_LE(hidden, 1.1 + 11 / 60.0);
    // Hiding the banner does not start the stage yet; that takes another second, measured from the
    // moment the banner disappeared. Until then startedStage stays 0.
    const double started = secondsWhile([&] { return game().startedStage == 0; }, 3);
    EXPECT_GE(started, 1.0 - 1e-6);
    EXPECT_LE(started, 1.0 + 2 / 60.0);
    EXPECT_EQ(game().startedStage, 2);
    EXPECT_EQ(clockScale(), 1);
}

}  // namespace
}  // namespace shelltest
