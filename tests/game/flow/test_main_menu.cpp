// The main menu and its confirm window: the texts by the saved chapter, new game keeping
// the library, continue, the no button, and the back-to-menu window of a story scene.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFileReader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/FlowFixture.h"
#include "game/flow/MainStartCtrl.h"
#include "game/flow/SceneLoaderBase.h"

using game::ConfirmWindowManager;

namespace flowtest {
namespace {

// Plays the main menu and its confirm window by tapping real buttons and reading back what the
// window, the game manager and the store hold. A tap on a menu button sets the window's text,
// index and flag and makes it appear; yes then changes the scene, while no lowers the flag and the
// window's own sequence reacts at its next poll. That delay is why several checks are made once
// right after a tap and again after kPollSeconds. One fixture starts in the main menu, the other
// in a story room whose arrow button opens the same window.
constexpr const char* kInProgress = "\n이야기 진행중 입니다.\n이어서 하시겠습니까 ?";
constexpr const char* kNoData = "저장된 데이터가 없습니다.\n새로 시작하시겠습니까?";
// The order is part of the check: the window's mainBtn list is compared with this one index by
// index.
constexpr const char* kMenuButtons[] = {"NewGameButton", "ContinueButton", "CreditButton", "LibraryButton"};

// The chapter alone picks the place name, except that 0-1 means no saved game and drops the shown
// text. Chapters outside 0 to 6 keep the shown text in front, so 7 with "old" gives "old" plus the
// in-progress lines.
TEST(ContinueText, NamesTheChapterOfASavedGame) {
    struct Case {
        int chapter, stage;
        const char* shown;
        std::string expected;
    };
    for (const Case& c :
         {Case{2, 3, "", std::string("[옥수수밭]") + kInProgress},
          Case{0, 2, "", std::string("[할머니댁]") + kInProgress},
          Case{1, 1, "", std::string("[낮 강가]") + kInProgress}, Case{3, 4, "", std::string("[오두막]") + kInProgress},
          Case{4, 1, "", std::string("[밤 강가]") + kInProgress},
          Case{5, 4, "", std::string("[집으로 가는 길]") + kInProgress},
          Case{6, 1, "", std::string("[지하철]") + kInProgress}, Case{0, 1, "old", kNoData},
          Case{7, 1, "old", std::string("old") + kInProgress}, Case{-1, 3, "x", std::string("x") + kInProgress}})
        EXPECT_EQ(ConfirmWindowManager::continueText(c.chapter, c.stage, c.shown), c.expected)
            << c.chapter << "-" << c.stage;
}

class MainMenu : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        open("MainScene");
    }
    // Changes only the manager's fields, not the store, so the menu tests see a saved chapter
    // without a save.
    void setStory(int chapter, int stage) {
        gm().nowStoryChapter = chapter;
        gm().nowStoryStage = stage;
    }
    // True only when all four buttons are in the wanted state. With some on and some off, both
    // buttonsActive(true) and buttonsActive(false) are false, so one is not the negation of the
    // other.
    bool buttonsActive(bool want) {
        for (const char* b : kMenuButtons)
            if (obj("Menu/Buttons/" + std::string(b))->activeSelf() != want) return false;
        return true;
    }
    bool appearing() { return window().anim->getBool("Appear"); }
    std::string text() { return window().description->text(); }
    int clicks() { return t->engine().module<eng::AudioModule>()->recorder().plays("button_click"); }
    /// Whether a press at the middle of `name` lands on the confirm window (not on the menu
    /// behind it).
    bool catchesTouches(const std::string& name) {
        auto p = screenPoint(name);
        const eng::Graphic* g = p ? t->engine().module<eng::UiModule>()->widgetAt(*p) : nullptr;
        // The topmost widget may be a child of the window, so the walk goes up through its
        // parents. An object without a screen point, or a point with no widget, ends as false.
        for (const eng::SceneObject* o = g ? &g->object() : nullptr; o; o = o->parent())
            if (o == obj("ConfirmWindow")) return true;
        return false;
    }
};

TEST_F(MainMenu, PlaysTheMusicAndPointsTheWindowAtTheFourButtons) {
    auto* ctrl = t->world().findComponent<game::MainStartCtrl>();
    ASSERT_TRUE(ctrl->_audio);
    EXPECT_EQ(&ctrl->_audio->object(), obj("Main Camera"));
    EXPECT_TRUE(ctrl->_audio->isPlaying());
    EXPECT_TRUE(ctrl->_audio->loop);
    ASSERT_EQ(window().mainBtn.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(window().mainBtn[i]->name(), kMenuButtons[i]);
    EXPECT_FALSE(appearing());
    EXPECT_FALSE(window().flag);
}

TEST_F(MainMenu, ContinueOffersTheSavedChapterAndGoesOnThroughTheStoryLoader) {
    setStory(2, 3);
    // The loader needs an existing scene under the composed name, or it would fall back to the
    // menu.
    addTarget("Story2-3");
    tapObject("ContinueButton");
    EXPECT_EQ(text(), std::string("[옥수수밭]") + kInProgress);
    EXPECT_EQ(window().index, ConfirmWindowManager::kContinue);
    EXPECT_TRUE(window().flag);
    EXPECT_TRUE(buttonsActive(false));
    t->frames(2);
    tapObject("YesButton");
    EXPECT_EQ(scene(), "StorySceneLoader");
    EXPECT_GE(secondsUntilScene("Story2-3", 3.3), 2.9);
    // One click for continue and one for yes.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(MainMenu, ContinueAtChapterZeroStageTwoNamesGrandmothersHouse) {
    setStory(0, 2);
    tapObject("ContinueButton");
    EXPECT_EQ(text(), std::string("[할머니댁]") + kInProgress);
    t->frames(2);
    tapObject("YesButton");
    t->frames(1);
    EXPECT_EQ(scene(), "StorySceneLoader");
    // No such scene was added, so the logged failure is what reveals the name the loader composed.
    EXPECT_TRUE(eng::Log::contains("scene not found: Story0-2"));
}

// Continue with nothing saved and new game both start afresh: only the library survives.
TEST_F(MainMenu, ANewGameKeepsOnlyTheLibraryUnlocks) {
    for (const char* start : {"ContinueButton", "NewGameButton"}) {
        SCOPED_TRACE(start);
        // Each start button needs an untouched game, as the first pass wipes the record and leaves
        // the menu.
        t.reset();
        SetUp();
        auto& store = t->engine().store();
        // Five different values, 1 to 5, so that a swapped slot or a count flattened to 1 would
        // show.
        for (int i = 0; i < 5; ++i) store.set("LIBRARY_" + std::to_string(i), i + 1);
        for (const char* key : {"FIRSTGAME_1", "ICON_CORN", "DIARYNUMBER", "GAME_CHAPTER"}) store.set(key, 3);
        setStory(0, 1);
        gm().nowChapter = 3;
        gm().iconCorn = 1;
        tapObject(start);
        EXPECT_EQ(text(), std::string(start) == "NewGameButton"
                              ? "새로하기 시, 기존 데이터는 삭제됩니다.\n정말로 새로 하시겠습니까 ? "
                              : kNoData);
        t->frames(2);
        tapObject("YesButton");
        EXPECT_EQ(scene(), "StorySceneLoader");
        for (int i = 0; i < 5; ++i) EXPECT_EQ(stored("LIBRARY_" + std::to_string(i)), i + 1) << i;
        // The keys must be gone altogether, not set to zero.
        for (const char* key : {"FIRSTGAME_1", "ICON_CORN", "DIARYNUMBER", "GAME_CHAPTER", "STORY_CHAPTER"})
            EXPECT_FALSE(hasKey(key)) << key;
        // A new game leaves 1 and 2 here, unlike the end of the story, which stores game chapter 0
        // and stage 1.
        EXPECT_EQ(gm().nowChapter, 1);
        EXPECT_EQ(gm().nowStage, 2);
        EXPECT_EQ(gm().iconCorn, 0);
        // The test wrote this value only to the store after the manager had started, so finding 5
        // in memory shows that the manager read the store again.
        EXPECT_EQ(gm().library_4, 5);
        // The loader scene is already open, but it needs a frame to compose its target name.
        t->frames(1);
        EXPECT_EQ(t->world().findComponent<game::SceneLoaderBase>()->sceneName, "Story0-1");
    }
}

TEST_F(MainMenu, NoHidesTheWindowWithinATenthOfASecondAndBringsTheButtonsBack) {
    // Both rounds share one engine, so the second also proves that the window can be opened again
    // after a no.
    for (const char* start : {"NewGameButton", "ContinueButton"}) {
        SCOPED_TRACE(start);
        tapObject(start);
        ASSERT_TRUE(appearing());
        t->seconds(0.5);
        EXPECT_TRUE(catchesTouches("ConfirmWindow/Window/Dimmer")) << "nothing behind the open window can be pressed";
        tapObject("NoButton");
        // The flag falls with the tap itself, while the Appear setting follows only when the
        // window's sequence next looks at it.
        EXPECT_FALSE(window().flag);
        EXPECT_TRUE(buttonsActive(true)) << "new game and continue bring the buttons back at once";
        t->seconds(ConfirmWindowManager::kPollSeconds);
        EXPECT_FALSE(appearing());
        EXPECT_EQ(scene(), "MainScene");
        t->seconds(0.3);
        EXPECT_TRUE(buttonsActive(true));
        EXPECT_FALSE(catchesTouches("ConfirmWindow/Window/Dimmer")) << "the hidden window lets touches through";
    }
}

TEST_F(MainMenu, CreditsAndLibraryLoadTheirScenes) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (Case c : {Case{"CreditButton", "Credit"}, Case{"LibraryButton", "Library"}}) {
        // Raised first so the library case can show that its button clears it; for the credits
        // only the scene is checked.
        gm().isCredit = true;
        addTarget(c.scene);
        tapObject(c.button);
        EXPECT_EQ(scene(), c.scene);
        if (std::string(c.scene) == "Library") {
            EXPECT_FALSE(gm().isCredit);
        }
        // The tap replaced the menu, so it is reopened for the next case.
        open("MainScene");
    }
}

TEST_F(MainMenu, ALaterConfirmWindowRemovesItself) {
    auto* first = &window();
    auto* copy = eng::SceneFileReader::instantiate(eng::Prefab{"ConfirmWindow"}, {0, 0, 0});
    ASSERT_NE(copy, nullptr);
    // The copy is given one frame to notice the existing instance and go; the first window must
    // stay the registered one.
    t->frames(1);
    EXPECT_EQ(&window(), first);
    EXPECT_EQ(t->world().findComponents<ConfirmWindowManager>().size(), 1u);
}

// The back-to-menu window from the story heads-up display of a story-like room.
class BackToMenu : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        t->engine().scenes().addScene("FlowStoryRoom", std::string(WH_TESTS_DIR) + "/scenes/flow_StoryRoom.json");
        open("FlowStoryRoom");
    }
    eng::SceneObject* pathFinder() { return t->world().findPath("A**/A*"); }
};

TEST_F(BackToMenu, NoGivesWalkingBack) {
    tapObject("GameManager/HUD/StoryGroup/ArrowButton");
    EXPECT_EQ(window().description->text(), "메인메뉴로 돌아갑니다.");
    EXPECT_EQ(window().index, ConfirmWindowManager::kBackToMenu);
    // Set because the window itself switched the path finder off, and it marks that walking has to
    // be given back on no.
    EXPECT_TRUE(window().isStoryScene);
    EXPECT_FALSE(pathFinder()->activeSelf());
    t->frames(2);
    tapObject("NoButton");
    EXPECT_FALSE(pathFinder()->activeSelf()) << "the window's sequence gives walking back at its next look";
    t->seconds(ConfirmWindowManager::kPollSeconds);
    EXPECT_TRUE(pathFinder()->activeSelf());
    EXPECT_FALSE(window().anim->getBool("Appear"));
    EXPECT_TRUE(window().isStoryScene) << "never cleared while the window lives";
}

// If the path finder is off before the window opens, isStoryScene stays false and no has nothing
// to restore. This keeps the window from enabling walking that something else had disabled.
TEST_F(BackToMenu, WalkingThatWasAlreadyOffStaysOff) {
    pathFinder()->setActive(false);
    tapObject("GameManager/HUD/StoryGroup/ArrowButton");
    EXPECT_FALSE(window().isStoryScene);
    t->frames(2);
    tapObject("NoButton");
    // Longer than one poll, so a late reactivation by the window's sequence would be caught.
    t->seconds(0.3);
    EXPECT_FALSE(pathFinder()->activeSelf());
}

TEST_F(BackToMenu, YesEndsTheDialogueAndOpensTheMenu) {
    auto& dm = *game::DialogueManager::instance;
    tapObject("GameManager/HUD/StoryGroup/ArrowButton");
    t->frames(2);
    tapObject("YesButton");
    // Read after the menu has opened, so the dialogue manager has to outlive the story room; only
    // the start of its exit sequence is checked, not its end.
    EXPECT_TRUE(dm.isSequenceRunning(game::DialogueManager::kProlongExit)) << "told to exit";
    EXPECT_EQ(scene(), "MainScene");
}

}  // namespace
}  // namespace flowtest
