// Small pieces of the flow: the touchable way into the mini-game loader, a scene
// pointing a shared prefab's fields at its own objects, and the pictures that answer a tap
// with the gentle sound.
#include <array>
#include <functional>

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/FlowFixture.h"

namespace flowtest {
namespace {

// Drives scenes on the test engine: a scene is given as inline JSON or a scene file, frames and
// taps are stepped by hand, and the checks read which scene is open, which objects are active,
// what was logged or how often a clip was played. The first test rebuilds the engine behind t for
// each pass of its loop. The later tables run their rows on one engine, so each row has to set up,
// clear or undo whatever the next one depends on. StoryDisplay opens a story room for the tests
// about the home and diary buttons.
TEST_F(FlowTest, TouchingAUIManagerObjectOpensTheMiniGameLoaderUnlessAWidgetIsOnTop) {
    for (bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "covered by a widget" : "open ground");
        // The uncovered pass ends in another scene, so the covered pass needs a new engine. The
        // old one is released before SetUp builds its successor.
        t.reset();
        SetUp();
        // The text starts with a comma because it is appended after the last object of the scene's
        // array; the empty string leaves the array as it is.
        const std::string cover = covered ? R"(, {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Sign", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}]}]})"
                                          : "";
        // Gate has no position and the camera looks at the origin, so its 2 by 2 collider lies in
        // the middle of the view. The sign gives no anchored position either and covers the same
        // spot, which means one tap at 960, 540 serves both passes.
        t->openScene("Field", R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "Gate", "components": [{"type": "BoxCollider2D", "size": [2, 2]}, {"type": "UIManager"}]})" +
                                  cover + "]}");
        t->frames(1);
        t->tap(960, 540);
        EXPECT_EQ(scene(), covered ? "Field" : "GameSceneLoader");
    }
}

TEST_F(FlowTest, AScenePointsAPrefabsFieldsAtItsOwnObjects) {
    // The keys of "fields" nest as object path, component type, field name. The paths inside
    // mainBtn name objects of the scene, not of the prefab, and Buttons stands before the prefab
    // in the list.
    t->openScene("Menu", R"({"objects": [
      {"name": "Buttons", "children": [{"name": "One"}, {"name": "Two"}]},
      {"prefab": "ConfirmWindow", "fields": {"ConfirmWindow": {"ConfirmWindowManager": {
         "mainBtn": ["Buttons/One", "Buttons/Two"], "index": 2}}}}]})");
    t->frames(1);
    // A fatal check, because the next line reads element 1.
    ASSERT_EQ(window().mainBtn.size(), 2u);
    // Comparing pointers proves that the field refers to the scene's own object and not to a copy
    // with the same name.
    EXPECT_EQ(window().mainBtn[1].get(), t->world().findPath("Buttons/Two"));
    EXPECT_TRUE(window().description) << "the prefab's own fields stay";
}

TEST_F(FlowTest, PrefabFieldsThatNameNothingAreSceneFileErrors) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // The rows go down the nesting one level at a time: a wrong object path, a wrong component, a
    // reference to a missing object, an unknown field, and last a "fields" value that is an array
    // instead of an object. Each message is a fragment that has to appear somewhere in the log.
    for (Case c :
         {Case{R"({"Nowhere": {"ConfirmWindowManager": {"index": 1}}})", "fields.Nowhere: no object at this path"},
          Case{R"({"ConfirmWindow": {"Grid": {"index": 1}}})", "fields.ConfirmWindow: the object has no Grid"},
          Case{R"({"ConfirmWindow": {"ConfirmWindowManager": {"mainBtn": ["Gone"]}}})", "mainBtn"},
          Case{R"({"ConfirmWindow": {"ConfirmWindowManager": {"colour": 1}}})", "has no field \"colour\""},
          Case{R"([1, 2])", "fields: expected"}}) {
        SCOPED_TRACE(c.fields);
        // Without this, a message logged by an earlier row could satisfy the checks of a later
        // one.
        eng::Log::clear();
        t->addScene("Broken", std::string(R"({"objects": [{"prefab": "ConfirmWindow", "fields": )") + c.fields + "}]}");
        EXPECT_FALSE(t->engine().scenes().loadNow("Broken"));
        EXPECT_TRUE(eng::Log::contains(c.message));
        // The error also has to name the scene's file, so that whoever edits the scenes can find
        // the mistake.
        EXPECT_TRUE(eng::Log::contains("Broken.json"));
    }
}

}  // namespace
namespace {

// The display a scene shows is right in the very frame in which it first appears: the
// frame of the switch ends with the rule applied and with the scene's own copies of the
// managers gone, before anything is drawn.
TEST_F(FlowTest, TheFirstFrameOfEverySceneShowsItsOwnDisplay) {
    // Both flags are expectations for the scene named in to: menu for the main scene object, story
    // for the scene UI.
    struct Case {
        const char* from;
        const char* to;
        bool menu, story;
    };
    // The room brings its own Managers prefab, so entering it while managers already exist creates
    // the second copies that the counts below must not find.
    const std::string room = R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"prefab": "Managers"}]})";
    t->addScene("Story6-1", room);
    t->addScene("Story4-2", room);
    t->engine().scenes().addScene("FlowStoryRoom", std::string(WH_TESTS_DIR) + "/scenes/flow_StoryRoom.json");
    // Story4-2 and Story6-1 are built from the same JSON yet expect different displays, so the
    // contents of a scene cannot be what decides. The rows share one engine, and managers left
    // over from any switch would show up in the counts.
    for (Case c :
         {Case{"FlowStoryRoom", "MainScene", true, false}, Case{"MainScene", "StorySceneLoader", false, true},
          Case{"StorySceneLoader", "MainScene", true, false}, Case{"MainScene", "Story4-2", false, true},
          Case{"Story4-2", "Story6-1", false, false}, Case{"Story4-2", "GameSceneLoader", false, false},
          Case{"MainScene", "TestingScene", false, false}, Case{"TestingScene", "FOR_PRACTICE_SCENE", false, true}}) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        open(c.from);
        t->frames(2);
        go(c.to);  // the scene is replaced at the end of this frame
        // If the switch did not happen, the display checks would describe the wrong scene, so the
        // test stops here.
        ASSERT_EQ(scene(), c.to);
        EXPECT_EQ(gm().mainScene->activeSelf(), c.menu);
        EXPECT_EQ(gm().sceneUI->activeSelf(), c.story);
        EXPECT_EQ(t->world().findComponents<game::GameManager>().size(), 1u) << "no second record is drawn";
        EXPECT_EQ(t->world().findComponents<game::DialogueManager>().size(), 1u) << "no second dialogue box is drawn";
    }
}

TEST_F(FlowTest, ANewGameAndEveryLoaderHideTheHintArrows) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    startWithManagers();
    // The lambdas call gm() when they run, not when the table is built, so each acts on the
    // manager that exists at that moment.
    const std::vector<Case> cases = {
        {"a new game", [&] { gm().InitializeGameData(); }},
        {"the story loader", [&] { go("StorySceneLoader"); }},
        {"the mini-game loader", [&] { go("GameSceneLoader"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All five arrows are switched on again for each row; otherwise the hiding done by the
        // previous row would make this one pass. The list holds addresses so that the manager's
        // own fields are used.
        for (auto* a : {&gm().diaryArrow, &gm().braceletArrow, &gm().fruitArrow, &gm().cornArrow, &gm().snailArrow})
            (*a)->setActive(true);
        c.act();
        // gm() is asked again because two of the actions replace the scene.
        for (auto* a : {&gm().diaryArrow, &gm().braceletArrow, &gm().fruitArrow, &gm().cornArrow, &gm().snailArrow})
            EXPECT_FALSE((*a)->activeSelf()) << (*a)->name();
    }
}

}  // namespace
namespace {

class StoryDisplay : public FlowTest {
protected:
    // The chapter is stored before the room opens, so the scene already finds it when it starts.
    void SetUp() override {
        FlowTest::SetUp();
        t->engine().scenes().addScene("FlowStoryRoom", std::string(WH_TESTS_DIR) + "/scenes/flow_StoryRoom.json");
        t->engine().store().set("STORY_CHAPTER", 1);  // the diary is there to be opened
        open("FlowStoryRoom");
    }
    /// A widget's rectangle on screen: left, top, right, bottom.
    std::array<float, 4> screenRect(const std::string& name) {
        // The tree is built anew on each call, so the rectangle reflects what is active and where
        // it lies at that moment.
        const eng::UiTree tree = eng::UiTree::build(t->world());
        const eng::UiNode* n = tree.nodeOf(obj(name));
        // A widget missing from the tree yields an empty rectangle, so a caller must check the
        // size before it trusts a comparison.
        if (!n) return {0, 0, 0, 0};
        eng::Vec2 c[4];
        n->screenCorners(c);
        // Corners 0 and 2 lie opposite each other; taking the smaller and larger coordinate gives
        // the right order whichever way the corners run.
        return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
    }
    eng::Color tintOf(const eng::Ref<eng::Button>& b) { return b->tint(true); }
};

TEST_F(StoryDisplay, TheDiarysCloseButtonLeavesTheDiaryButtonFree) {
    gm().DiaryClicked();
    t->frames(1);
    ASSERT_TRUE(obj("DiaryExit")->activeInHierarchy());
    const auto diary = screenRect("DiaryButton"), close = screenRect("DiaryExit");
    // An empty rectangle overlaps nothing, so without this check a missing close button would pass
    // the test below.
    ASSERT_GT(close[2] - close[0], 0);
    // Two rectangles overlap when, on both axes, each begins before the other ends. Shared edges
    // do not count: spans 0 to 100 and 100 to 200 fail at 100 < 100.
    const bool overlap = diary[0] < close[2] && close[0] < diary[2] && diary[1] < close[3] && close[1] < diary[3];
    EXPECT_FALSE(overlap) << "no point of the diary button lies in the close button";
    // Hides the view directly, so the taps that follow start from a closed diary without relying
    // on the close button.
    gm().diaryView->setActive(false);
    t->frames(1);

    // A double tap on the diary button opens the diary and leaves it open.
    tapObject("DiaryButton");
    // This tap lands on the same widget with the diary already open; a close button lying there
    // would catch it and shut the diary again.
    tapObject("DiaryButton");
    t->frames(2);
    EXPECT_TRUE(gm().diaryView->activeSelf());
    EXPECT_TRUE(gm().diaryOpened);
}

TEST_F(StoryDisplay, TheHomeAndDiaryButtonsAreDimmedWhileTheyCannotBePressed) {
    const auto home = screenRect("ArrowButton");
    EXPECT_GE(home[2] - home[0], 180) << "a touch target for small fingers";
    EXPECT_GE(home[3] - home[1], 180);
    // The plain tint is checked first, so the dimming seen later must come from the row's own
    // action.
    ASSERT_EQ(tintOf(gm().arrow), eng::Color::white());
    ASSERT_EQ(tintOf(gm().diary), eng::Color::white());
    struct Case {
        const char* what;
        std::function<void()> begin, end;
    };
    auto& dm = *game::DialogueManager::instance;
    game::Dialogue talk;
    talk.sentences = {"안녕!"};
    auto bubble = std::make_shared<game::DialogueWindowSprites>();
    bubble->dwSprites = {eng::findSprite("loading_walk_0"), eng::findSprite("loading_walk_1")};
    talk.dialogueWindows = {bubble};
    talk.InitImages = {eng::findSprite("loading_walk_2")};
    // Each end undoes its begin, so the second row starts with only its own cause in force. The
    // fade is represented by its effect on the clock, a time scale of 0, and no fade is actually
    // run.
    const std::vector<Case> cases = {
        {"a conversation", [&] { dm.ShowDialogue(talk); }, [&] { dm.ExitDialogue(); }},
        {"a fade", [&] { t->clock().setScale(0); }, [&] { t->clock().setScale(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.begin();
        t->frames(1);
        EXPECT_EQ(tintOf(gm().arrow), eng::Button::kDisabledTint);
        EXPECT_EQ(tintOf(gm().diary), eng::Button::kDisabledTint);
        tapObject("ArrowButton");
        EXPECT_FALSE(window().flag) << "the home button does nothing meanwhile";
        c.end();
        // Leaves the buttons some time to recover after the cause is gone before their tint is
        // read.
        t->seconds(0.3);
        EXPECT_EQ(tintOf(gm().arrow), eng::Color::white());
        EXPECT_EQ(tintOf(gm().diary), eng::Color::white());
    }
}

}  // namespace
}  // namespace flowtest

namespace flowtest {
namespace {

// A picture of the user interface that does nothing answers a tap with the gentle sound; a
// button that acts, a picture outside the area, open ground and a tap while a conversation
// is on are answered elsewhere (or not at all).
TEST_F(FlowTest, APictureThatDoesNothingAnswersATapWithTheGentleSound) {
    // Room lists no managers, yet the loop below writes to DialogueManager::instance, so they have
    // to be running before it opens.
    startWithManagers();
    // With the middle of the screen at 960, 540, the backdrop spans 560 to 1360 across and the
    // button 860 to 1060, so a tap at x = 1260 meets the backdrop alone. The sign, shifted by 700,
    // is centred at 1660 on a canvas without a NotNowArea.
    t->openScene("Room", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Panel", "components": [{"type": "Canvas"}, {"type": "NotNowArea"}], "children": [
         {"name": "Backdrop", "components": [{"type": "RectTransform", "sizeDelta": [800, 400]}, {"type": "Image"}]},
         {"name": "Go", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"},
            {"type": "Button"}]}]},
      {"name": "Other", "components": [{"type": "Canvas"}], "children": [
         {"name": "Sign", "components": [{"type": "RectTransform", "anchoredPosition": [700, 0], "sizeDelta": [200, 200]},
            {"type": "Image"}]}]}]})");
    t->frames(1);
    auto* go = obj("Panel/Go")->getComponent<eng::Button>();
    int clicks = 0;
    go->addListener([&clicks] { ++clicks; });
    struct Case {
        const char* what;
        float x, y;
        bool goActs, talking;
        int gentle, clicked;
    };
    // The second and third rows tap the same point and differ only in whether the button is
    // interactable: the tap yields either a click or the gentle sound, not both.
    for (Case c :
         {Case{"the backdrop", 1260, 540, true, false, 1, 0}, Case{"a button that acts", 960, 540, true, false, 0, 1},
          Case{"a button that cannot act now", 960, 540, false, false, 1, 0},
          Case{"a picture of another canvas", 1660, 540, true, false, 0, 0},
          Case{"open ground", 100, 100, true, false, 0, 0},
          Case{"the backdrop during a conversation", 1260, 540, true, true, 0, 0}}) {
        SCOPED_TRACE(c.what);
        go->setInteractable(c.goActs);
        game::DialogueManager::instance->talking = game::DialogueManager::instance->isFirstTalking = c.talking;
        // The recorder keeps counting across rows, so each row compares against the count taken
        // just before its tap.
        const int before = t->engine().module<eng::AudioModule>()->recorder().plays("not_now");
        clicks = 0;
        t->tap(c.x, c.y);
        t->frames(1);
        EXPECT_EQ(t->engine().module<eng::AudioModule>()->recorder().plays("not_now") - before, c.gentle);
        EXPECT_EQ(clicks, c.clicked);
    }
    // The last row leaves both flags true on the shared instance; they are cleared before the test
    // ends.
    game::DialogueManager::instance->talking = game::DialogueManager::instance->isFirstTalking = false;
}

}  // namespace
}  // namespace flowtest
