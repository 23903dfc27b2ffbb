// The two loader scenes: the composed target, the end-of-story reset, the cover's minimum
// time against quick and slow background loads, and the walking child.
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/dialogue/DialogueManager.h"
#include "game/flow/FlowFixture.h"
#include "game/flow/LoadingPlayerWalking.h"
#include "game/flow/SceneLoaderBase.h"

namespace flowtest {
namespace {

// Runs each loader test twice, with the test parameter being the name of the loader scene to open.
// SetUp prepares both records and a target scene for each, then a test opens the loader, which
// composes a scene name from its record, polls the background load and switches when both the load
// and the cover's minimum time are done. Time is measured from outside by stepping frames, so the
// expected windows depend on the 60 Hz default. The tests after the parameter list use the plain
// fixture and set up their own state.
class Loaders : public FlowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Both records point at scenes made for the test: "Story9-8" and "Chapter7-6".
    void SetUp() override {
        FlowTest::SetUp();
        // The managers must exist before the record is written, because gm() dereferences the
        // GameManager instance.
        startWithManagers();
        gm().nowStoryChapter = 9;
        gm().nowStoryStage = 8;
        gm().nowChapter = 7;
        gm().nowStage = 6;
        addTarget("Story9-8");
        addTarget("Chapter7-6");
    }
    // The two records hold different digits, so a loader that read the wrong pair would compose a
    // name that fails the comparison.
    std::string target() const { return std::string(GetParam()) == "StorySceneLoader" ? "Story9-8" : "Chapter7-6"; }
    game::SceneLoaderBase& loader() { return *t->world().findComponent<game::SceneLoaderBase>(); }
};

TEST_P(Loaders, ComposeTheTargetFromTheRecordAndHoldAQuickLoadForThreeSeconds) {
    go(GetParam());
    ASSERT_EQ(scene(), GetParam());
    t->seconds(2.9);
    ASSERT_EQ(scene(), GetParam()) << "a quick load waits for three seconds of counted polling";
    EXPECT_EQ(loader().sceneName, target());
    EXPECT_EQ(loader().fadeCg->alpha(), 1.0f);
    // The counter stops at one 0.02 s step although 2.9 s have passed, so the rest of the three
    // seconds is waited out separately and not added to it.
    EXPECT_NEAR(loader().time, 0.02f, 1e-6) << "the first poll already saw the scene ready";
    // The helper returns -1 on a timeout, so a result of at least 0 means the target opened in
    // time, here by about 3.15 s after the loader.
    EXPECT_GE(secondsUntilScene(target(), 0.25), 0);
}

TEST_P(Loaders, CountTheFixedPollStepNotTheRealWait) {
    // Each 0.02 s poll lasts two 60 Hz frames, so counted time runs at 0.6 x real time.
    struct Case {
        double loadSeconds, earliest, latest;
    };
    // A 4 s load counts as 4 x 0.6 = 2.4 s, and the missing 0.6 s is then waited in real time,
    // giving about 4.6 s. A 6 s load counts as 3.6 s, already past three, so the scene opens as
    // soon as the load ends.
    for (Case c : {Case{4, 4.5, 4.8}, Case{6, 5.95, 6.1}}) {
        SCOPED_TRACE(c.loadSeconds);
        // Assigning a new engine in SetUp would build it before the old one is destroyed; the
        // reset makes sure the two never exist together.
        t.reset();  // a fresh game per case
        SetUp();
        // Must follow SetUp, since the setting belongs to the engine that SetUp has just replaced.
        t->engine().scenes().setSimulatedLoadSeconds(c.loadSeconds);
        go(GetParam());
        t->seconds(c.earliest);
        ASSERT_EQ(scene(), GetParam());
        EXPECT_GE(secondsUntilScene(target(), c.latest - c.earliest), 0);
    }
}

TEST_P(Loaders, ATargetThatCannotOpenReturnsToTheMenuAfterTheCoverWithTheRecordKept) {
    // A record pointing at no scene, at a listed scene without its file, and at a broken file.
    struct Case {
        const char* what;
        int chapter, stage;
        const char* logged;
    };
    // Names for both loaders are registered, and each run uses only its own. Stage 9 is left out
    // of the catalogue on purpose for the first case.
    t->engine().scenes().addScene("Story0-8", t->dataDir() + "/no-such-file.json");
    t->engine().scenes().addScene("Chapter5-4", t->dataDir() + "/no-such-file.json");
    t->addScene("Story0-7", R"({"objects": [{"name": "Broken", "components": [{"type": "NoSuchComponent"}]}]})");
    t->addScene("Chapter5-3", R"({"objects": [{"name": "Broken", "components": [{"type": "NoSuchComponent"}]}]})");
    const bool story = std::string(GetParam()) == "StorySceneLoader";
    // For the story loader the cases are Story0-9, Story0-8 and Story0-7; for the game loader
    // Chapter5-9, Chapter5-4 and Chapter5-3. The first two fail as not found, while the broken
    // file is found but fails to load.
    for (Case c : {Case{"not in the catalogue", story ? 0 : 5, 9, "scene not found: "},
                   Case{"listed without a file", story ? 0 : 5, story ? 8 : 4, "scene not found: "},
                   Case{"a broken file", story ? 0 : 5, story ? 7 : 3, "scene not loaded: "}}) {
        SCOPED_TRACE(c.what);
        // The previous case ended in the main menu, so every case starts again from the same plain
        // room.
        open("FlowStart");
        (story ? gm().nowStoryChapter : gm().nowChapter) = c.chapter;
        (story ? gm().nowStoryStage : gm().nowStage) = c.stage;
        gm().SaveGameData();
        go(GetParam());
        t->frames(2);
        const std::string name =
            (story ? "Story" : "Chapter") + std::to_string(c.chapter) + "-" + std::to_string(c.stage);
        // The scene name is part of the match and differs per case, so a message left by an
        // earlier case cannot satisfy it.
        EXPECT_TRUE(eng::Log::contains(c.logged + name));
        // With the three frames already run this reaches about 2.85 s, just short of the minimum.
        t->seconds(2.8);
        ASSERT_EQ(scene(), GetParam()) << "the cover stays up for its minimum time";
        EXPECT_EQ(loader().fadeCg->alpha(), 1.0f);
        EXPECT_TRUE(obj("Loading/Child")->activeInHierarchy());
        EXPECT_GE(secondsUntilScene("MainScene", 0.5), 0) << "no dead end on the loading screen";
        EXPECT_TRUE(eng::Log::contains("cannot open " + name + ": back to MainScene"));
        EXPECT_EQ(story ? gm().nowStoryChapter : gm().nowChapter, c.chapter) << "the record is kept";
        EXPECT_EQ(story ? gm().nowStoryStage : gm().nowStage, c.stage);
        // Memory and store are both checked, so the fallback may neither reset the record nor save
        // a different one.
        EXPECT_EQ(t->engine().store().get(story ? "STORY_STAGE" : "GAME_STAGE", -1), c.stage);
    }
}

TEST_P(Loaders, EndARunningConversationOnArrival) {
    t->engine().scenes().addScene("FlowStoryRoom", std::string(WH_TESTS_DIR) + "/scenes/flow_StoryRoom.json");
    open("FlowStoryRoom");
    auto& dm = *game::DialogueManager::instance;
    game::Dialogue talk;
    talk.sentences = {"안녕!", "또 보자."};
    auto bubble = std::make_shared<game::DialogueWindowSprites>();
    bubble->dwSprites = {eng::findSprite("loading_walk_0"), eng::findSprite("loading_walk_1")};
    talk.dialogueWindows = {bubble, bubble};
    talk.InitImages = {eng::findSprite("loading_walk_2")};
    dm.ShowDialogue(talk);
    t->seconds(0.5);
    // Without a conversation really running, the checks after the loader opens would prove
    // nothing.
    ASSERT_TRUE(dm.talking);
    go(GetParam());
    t->frames(1);
    // Arrival only starts the exit sequence; the conversation counts as over a little later, once
    // that sequence has cleared the talking flag and the sentence list.
    EXPECT_TRUE(dm.isSequenceRunning(game::DialogueManager::kProlongExit));
    t->seconds(0.15);
    EXPECT_FALSE(dm.talking);
    EXPECT_TRUE(dm.listSentences.empty());
    EXPECT_EQ(scene(), GetParam());
}

TEST_P(Loaders, CloseAnOpenDiaryOnArrival) {
    gm().diaryView->setActive(true);
    // The diary view needs this frame to raise diaryOpened after being activated.
    t->frames(1);
    ASSERT_TRUE(gm().diaryOpened);
    go(GetParam());
    EXPECT_FALSE(gm().diaryOpened);
    t->frames(1);
    EXPECT_FALSE(gm().diaryView->activeSelf()) << "the panel closes itself once it sees the flag cleared";
}

INSTANTIATE_TEST_SUITE_P(BothLoaders, Loaders, ::testing::Values("StorySceneLoader", "GameSceneLoader"));

// Story 6-2 is the record that ends the story: the loader goes to the menu and resets both chapter
// and stage pairs to 0-1, while icons, diary, library and first-game values stay.
TEST_F(FlowTest, TheEndOfTheStoryLandsInTheMenuWithAFreshRecord) {
    startWithManagers();
    gm().nowStoryChapter = 6;
    gm().nowStoryStage = 2;
    gm().nowChapter = 4;
    gm().nowStage = 1;
    gm().iconBracelet = 1;
    gm().iconSnail = -1;
    gm().diaryNumber = 3;
    gm().library_2 = 2;
    gm().firstGame_4 = 1;
    go("StorySceneLoader");
    // The ending keeps the same three-second cover as an ordinary load.
    EXPECT_GT(secondsUntilScene("MainScene", 3.3), 2.9);
    for (auto [key, value] : {std::pair{"STORY_CHAPTER", 0},
                              {"STORY_STAGE", 1},
                              {"GAME_CHAPTER", 0},
                              {"GAME_STAGE", 1},
                              {"ICON_BRACELET", 1},
                              {"ICON_SNAIL", -1},
                              {"DIARYNUMBER", 3},
                              {"LIBRARY_2", 2},
                              {"FIRSTGAME_4", 1}})
        EXPECT_EQ(stored(key), value) << key;
    t->frames(1);
    // A stored 0-1 record counts as nothing saved, so continue offers a fresh start.
    tapObject("ContinueButton");
    EXPECT_EQ(window().description->text(), "저장된 데이터가 없습니다.\n새로 시작하시겠습니까?");
}

TEST_F(FlowTest, TheWalkingChildStartsAtFrameOneAndCyclesEveryFifthOfASecond) {
    std::string sprites;
    // Builds the quoted, comma-separated sprite list for the scene text. Single digits matter,
    // because the test reads a frame number from the last character of the sprite name.
    for (int i = 0; i < 8; ++i) sprites += std::string(i ? "," : "") + "\"loading_walk_" + std::to_string(i) + "\"";
    t->openScene("Walk", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Child", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "LoadingPlayerWalking", "player": "Canvas/Child", "sprites": [)" +
                             sprites + "]}]}]}]}");
    auto* image = obj("Canvas/Child")->getComponent<eng::Image>();
    std::string seen;
    t->frames(1);
    // Ten samples over eight sprites show the wrap: 1 to 7, then 0, 1, 2. Sprite 0 is first seen
    // only after a full round.
    for (int step = 0; step < 10; ++step) {
        seen += image->sprite()->name.back();
        t->seconds(game::LoadingPlayerWalking::kFrameSeconds);
    }
    EXPECT_EQ(seen, "1234567012");
}

}  // namespace
}  // namespace flowtest
