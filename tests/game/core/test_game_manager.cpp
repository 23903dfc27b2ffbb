// The progress record: keys, defaults, a new game, the heads-up icons, single instance.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "support/TestEngine.h"

using game::GameManager;

namespace {

// A progress record with its heads-up display, the way the managers prefab brings it.
const char* kHud = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager",
      "snail": "GameManager/HUD/IconSnail", "corn": "GameManager/HUD/IconCorn", "fruit": "GameManager/HUD/IconFruit",
      "Bracelet": "GameManager/HUD/IconBracelet", "diary": "GameManager/HUD/DiaryButton",
      "diaryView": "GameManager/HUD/DiaryView", "diaryArrow": "GameManager/HUD/DiaryArrow",
      "mainScene": "GameManager/HUD/MainGroup", "sceneUI": "GameManager/HUD/StoryGroup"}],
   "children": [{"name": "HUD", "components": [{"type": "Canvas"}], "children": [
      {"name": "IconSnail", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "IconCorn", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "IconFruit", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "IconBracelet", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "DiaryButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "DiaryView", "active": false},
      {"name": "DiaryArrow", "active": false},
      {"name": "MainGroup"},
      {"name": "StoryGroup"}
   ]}]}
]})";

// Gives each test its own engine and four scenes that all carry the same progress record and
// display. The scenes are only registered here, not loaded, so a test can fill the store first and
// then see what the record makes of it.
class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true});
        t->addScene("Story1-1", kHud);
        t->addScene("MainScene", kHud);
        t->addScene("Story6-1", kHud);
        t->addScene("StorySceneLoader", kHud);
    }
    // Dereferences the static instance without a check, so a scene holding a GameManager must have
    // been loaded first.
    GameManager& gm() { return *GameManager::instance; }
    // The object must exist and carry an Image; neither lookup is checked.
    float alpha(const char* name) { return t->world().find(name)->getComponent<eng::Image>()->color().a; }
    std::unique_ptr<test::TestEngine> t;
};

// With nothing in the store the fields fall back to story 0-1 and game 1-2. The diary button is
// dimmed like the icons, and clicking it at story chapter 0 must leave the view closed.
TEST_F(Progress, AnEmptyStoreStartsTheStoryAtTheBeginning) {
    t->engine().scenes().loadNow("MainScene");
    t->frames(1);
    EXPECT_EQ(gm().nowStoryChapter, 0);
    EXPECT_EQ(gm().nowStoryStage, 1);
    EXPECT_EQ(gm().nowChapter, 1);
    EXPECT_EQ(gm().nowStage, 2);
    // Dimmed means an alpha of 70 out of 255, about 0.2745; the tolerance absorbs the difference
    // between the float colour and the double constant.
    for (const char* icon : {"IconSnail", "IconCorn", "IconFruit", "IconBracelet", "DiaryButton"})
        EXPECT_NEAR(alpha(icon), 70.0 / 255.0, 1e-6) << icon;
    gm().DiaryClicked();
    EXPECT_FALSE(t->world().findPath("GameManager/HUD/DiaryView")->activeSelf()) << "the diary is not there yet";
    EXPECT_TRUE(t->engine().screen().requestedFullScreen);
    EXPECT_EQ(t->engine().screen().requestedWidth, 1920);
}

// The counterpart of the empty store: story chapter 1 is enough to light the diary button fully
// and to let a click open the view.
TEST_F(Progress, AfterThePrologueTheDiaryOpens) {
    // Stored before the scene loads, because the record takes its fields from the store when it
    // comes up.
    t->engine().store().set("STORY_CHAPTER", 1);
    t->engine().scenes().loadNow("Story1-1");
    t->frames(1);
    EXPECT_EQ(alpha("DiaryButton"), 1.0f);
    // The arrow is inactive in the scene, so it is switched on by hand; otherwise the check that
    // the click hides it would pass without the click doing anything.
    t->world().findPath("GameManager/HUD/DiaryArrow")->setActive(true);
    gm().DiaryClicked();
    EXPECT_TRUE(t->world().findPath("GameManager/HUD/DiaryView")->activeSelf());
    EXPECT_TRUE(gm().isDiaryRead);
    EXPECT_FALSE(t->world().findPath("GameManager/HUD/DiaryArrow")->activeSelf());
}

// Follows one record through a save and a new game. The new game must clear both the store and the
// fields in memory, except for the five library values, which survive in both places.
TEST_F(Progress, SaveWritesEveryKeyAndANewGameKeepsOnlyTheLibrary) {
    t->engine().scenes().loadNow("Story1-1");
    t->frames(1);
    gm().nowStoryChapter = 3;
    gm().library_2 = 2;
    gm().library_4 = 1;
    gm().firstGame_2 = 1;
    gm().iconCorn = 1;
    gm().SaveGameData();
    auto& s = t->engine().store();
    for (const char* k : {"GAME_CHAPTER", "GAME_STAGE", "STORY_CHAPTER", "STORY_STAGE", "ICON_SNAIL", "ICON_BRACELET",
                          "ICON_CORN", "ICON_FRUIT", "LIBRARY_0", "LIBRARY_1", "LIBRARY_2", "LIBRARY_3", "LIBRARY_4",
                          "DIARYNUMBER", "FIRSTGAME_0", "FIRSTGAME_1", "FIRSTGAME_2", "FIRSTGAME_3", "FIRSTGAME_4"})
        EXPECT_TRUE(s.has(k)) << k;
    // Four chapter and stage keys, four icons, five library entries, the diary number and five
    // first-game flags make 19; the exact size also catches a key written beyond those listed.
    EXPECT_EQ(s.values().size(), 19u);
    gm().InitializeGameData();
    // Only the five LIBRARY keys are left.
    EXPECT_EQ(s.values().size(), 5u);
    EXPECT_EQ(s.get("LIBRARY_2"), 2);
    EXPECT_EQ(s.get("LIBRARY_4"), 1);
    EXPECT_FALSE(s.has("FIRSTGAME_2"));
    EXPECT_EQ(gm().firstGame_2, 0);
    EXPECT_EQ(gm().library_2, 2);
    EXPECT_EQ(gm().nowStoryChapter, 0);
    EXPECT_EQ(gm().iconCorn, 0);
}

// Catches two keys crossed over or a key tied to the wrong field: each one carries a number of its
// own, both on the way in and on the way out.
TEST_F(Progress, EachKeyIsReadIntoItsFieldAndWrittenBack) {
    using GM = GameManager;
    // Pairs a store key with a pointer to the member it belongs to, so one loop can read and write
    // all the fields.
    struct Key {
        const char* key;
        int GM::*field;
    };
    const Key keys[] = {
        {"FIRSTGAME_0", &GM::firstGame_0}, {"FIRSTGAME_1", &GM::firstGame_1},       {"FIRSTGAME_2", &GM::firstGame_2},
        {"FIRSTGAME_3", &GM::firstGame_3}, {"FIRSTGAME_4", &GM::firstGame_4},       {"GAME_CHAPTER", &GM::nowChapter},
        {"GAME_STAGE", &GM::nowStage},     {"STORY_CHAPTER", &GM::nowStoryChapter}, {"STORY_STAGE", &GM::nowStoryStage},
        {"ICON_SNAIL", &GM::iconSnail},    {"ICON_BRACELET", &GM::iconBracelet},    {"ICON_CORN", &GM::iconCorn},
        {"ICON_FRUIT", &GM::iconFruit},    {"LIBRARY_0", &GM::library_0},           {"LIBRARY_1", &GM::library_1},
        {"LIBRARY_2", &GM::library_2},     {"LIBRARY_3", &GM::library_3},           {"LIBRARY_4", &GM::library_4},
        {"DIARYNUMBER", &GM::diaryNumber}};
    auto& s = t->engine().store();
    // The number follows the place in the table: FIRSTGAME_0 gets 100, DIARYNUMBER, the last at
    // index 18, gets 118. This has to happen before the load that reads them.
    for (int i = 0; i < 19; ++i) s.set(keys[i].key, 100 + i);
    t->engine().scenes().loadNow("Story1-1");
    t->frames(1);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(gm().*keys[i].field, 100 + i) << keys[i].key;
    // A second range, 200 to 218, so that a key the save skipped would still show its old
    // 100-range value and fail.
    for (int i = 0; i < 19; ++i) gm().*keys[i].field = 200 + i;
    gm().SaveGameData();
    for (int i = 0; i < 19; ++i) EXPECT_EQ(s.get(keys[i].key), 200 + i) << keys[i].key;
}

// library(n) and firstGame(n) hand out references: a value assigned through them must appear in
// the numbered field, so library(4) = 14 is read back as library_4.
TEST_F(Progress, TheMiniGamesLibraryAndFirstWinsByNumber) {
    t->engine().scenes().loadNow("Story1-1");
    t->frames(1);
    for (int n = 0; n < GameManager::kMiniGames; ++n) {
        gm().library(n) = 10 + n;
        gm().firstGame(n) = 20 + n;
    }
    EXPECT_EQ(gm().library_0, 10);
    EXPECT_EQ(gm().library_4, 14);
    EXPECT_EQ(gm().firstGame_0, 20);
    EXPECT_EQ(gm().firstGame_3, 23);
    // The nearest numbers outside the valid 0 to 4 on either side; both accessors must throw
    // rather than reach another field.
    for (int n : {-1, 5}) {
        EXPECT_THROW(gm().library(n), std::out_of_range) << n;
        EXPECT_THROW(gm().firstGame(n), std::out_of_range) << n;
    }
}

// At story chapter 5 the snail, corn and fruit icons go, at 6 the bracelet too. The chapter is set
// in memory and the rule is run directly, without a save or a reload.
TEST_F(Progress, IconsLeaveAtChaptersFiveAndSixAndDoNotComeBack) {
    struct Case {
        int chapter;
        // The snail's value stands for the corn and the fruit as well, since the three leave
        // together.
        bool snail, bracelet;
    };
    t->engine().scenes().loadNow("Story1-1");
    t->frames(1);
    auto enabled = [&](const char* n) { return t->world().find(n)->getComponent<eng::Image>()->enabled(); };
    // The chapters must rise: an icon once switched off stays off, so running 6 before 4 would
    // fail the earlier chapters.
    for (Case c : {Case{4, true, true}, Case{5, false, true}, Case{6, false, false}}) {
        gm().nowStoryChapter = c.chapter;
        gm().SetColorIconImage();
        EXPECT_EQ(enabled("IconSnail"), c.snail) << c.chapter;
        EXPECT_EQ(enabled("IconCorn"), c.snail) << c.chapter;
        EXPECT_EQ(enabled("IconFruit"), c.snail) << c.chapter;
        EXPECT_EQ(enabled("IconBracelet"), c.bracelet) << c.chapter;
    }
    // A new game puts the story chapter back to 0, yet the snail icon stays disabled in this
    // display.
    gm().InitializeGameData();
    EXPECT_FALSE(enabled("IconSnail")) << "the rule only ever switches them off";
}

// The main group belongs to MainScene and the story group to story scenes. Story6-1 shows neither
// although its name starts like Story1-1, so the prefix alone does not decide.
TEST_F(Progress, TheHeadsUpDisplayFollowsTheSceneName) {
    struct Case {
        const char* scene;
        bool main, story;
    };
    for (Case c : {Case{"MainScene", true, false}, Case{"Story1-1", false, true}, Case{"Story6-1", false, false},
                   Case{"StorySceneLoader", false, true}}) {
        t->engine().scenes().loadNow(c.scene);
        t->frames(1);
        EXPECT_EQ(t->world().findPath("GameManager/HUD/MainGroup")->activeSelf(), c.main) << c.scene;
        EXPECT_EQ(t->world().findPath("GameManager/HUD/StoryGroup")->activeSelf(), c.story) << c.scene;
    }
}

// The second scene brings a GameManager of its own. The first one must stay the instance with its
// unsaved fields, while the newcomer removes itself after making its screen request.
TEST_F(Progress, ALaterCopyLoadsTheStoreAndGoesTheFirstKeepsItsFields) {
    t->engine().scenes().loadNow("MainScene");
    t->frames(1);
    GameManager* first = &gm();
    first->isThroughLibrary = true;
    first->nowStoryChapter = 4;  // in memory only
    // The store now says 2 and memory says 4, so the check below tells whether the first record
    // was overwritten from the store.
    t->engine().store().set("STORY_CHAPTER", 2);
    // Remembered before the load, so only the requests made by the arriving copy are counted.
    const int asked = t->engine().screen().requests;
    t->engine().scenes().loadScene("Story1-1");
    // The scene change is only requested above; these frames let it happen and let the copy
    // disappear before anything is checked.
    t->frames(2);
    EXPECT_EQ(&gm(), first);
    EXPECT_TRUE(gm().isThroughLibrary);
    EXPECT_EQ(gm().nowStoryChapter, 4);
    EXPECT_EQ(t->engine().screen().requests, asked + 1) << "the copy asked for the screen too";
    int managers = 0;
    // Counts over the whole world, since the instance pointer alone would not reveal a second
    // record still alive.
    t->world().visitAll([&](eng::SceneObject& o) {
        managers += o.getComponent<GameManager>() != nullptr;
        return true;
    });
    EXPECT_EQ(managers, 1) << "the copy removed itself";
}

}  // namespace
