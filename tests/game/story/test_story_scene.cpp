// The story scene machinery, played on a small prologue: the chain of events, lead-ins
// and watchers, the scene fade, the child's monologue, the diary wait, the end of scene.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/story/story0/Story0_GameManager.h"
#include "support/TestEngine.h"

using game::DialogueManager;
using game::GameManager;
using game::Story0_GameManager;

namespace {

// Gives one dialogue component as JSON: a single sentence and a window whose two sprites are `who`
// followed by 0 and 1, so the default gives dog_s_0 and dog_s_1. The text goes in unescaped, so a
// quote or backslash in `line` would break the scene's JSON.
std::string talk(const std::string& line, const std::string& who = "dog_s_") {
    return R"({"type": "NPC_for_test_Dialogue", "dialogue": {"sentences": [")" + line + R"("], "sprites": [null],
              "dialogueWindows": [{"dwSprites": [")" +
           who + R"(0", ")" + who + R"(1"]}], "InitImages": [null]}})";
}
// Each event starts inactive, because the manager's chain is what switches it on. The sentence
// carries the number, so event(2) says "사건 2". Without a dialogue the component is still there,
// only with no sentences.
std::string event(int i, bool withDialogue = true) {
    return R"({"name": "Event)" + std::to_string(i) +
           R"(", "active": false, "components": [{"type": "Story0_ObjectManager"})" +
           (withDialogue ? ", " + talk("사건 " + std::to_string(i))
                         : std::string(", {\"type\": \"NPC_for_test_Dialogue\"}")) +
           "]}";
}

// The prologue's shape with one-sentence dialogues; `extraEvents` more events without a branch.
std::string prologue(int extraEvents = 0) {
    // Event 5 gets no dialogue, since the child walks off there. The children's names and the
    // paths in `list` come from the same index and must agree; prologue(1) yields Event0 to Event6
    // in both.
    std::string events;
    const int n = 6 + extraEvents;
    for (int i = 0; i < n; ++i) events += (i ? "," : "") + event(i, i != 5);
    std::string list;
    for (int i = 0; i < n; ++i) list += std::string(i ? "," : "") + "\"Events/Event" + std::to_string(i) + "\"";
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 10}]},
      {"name": "A**", "children": [{"name": "A*", "components": [
         {"type": "Grid", "gridWorldSize": [40, 24], "nodeRadius": 0.5}, {"type": "PathFinding", "seeker": "Player"}]}]},
      {"name": "Player", "tag": "PLAYER", "layer": "Player", "position": [0.5, -1.5, 0], "components": [
         {"type": "SpriteRenderer", "sprite": "child_s_0"}, {"type": "Animator", "controller": "child"}, {"type": "Player"},
         {"type": "CircleCollider2D", "radius": 1, "offset": [0, 1.4], "isTrigger": true}]},
      {"name": "d_f_00", "position": [1.6, -1.8, 0], "components": [{"type": "SpriteRenderer", "sprite": "dog_s_0"}, {"type": "Animator", "controller": "dog"}]},
      {"name": "Mother"}, {"name": "Father"}, {"name": "GrandMother"},
      {"name": "Story0_SoundMgr", "components": [{"type": "AudioSource", "playOnAwake": false},
         {"type": "Story0_SoundManager", "carDepart": "car_depart", "objectGain": "item_found", "walk": "walk_steps"}]},
      {"name": "Events", "children": [)" +
           events + R"(]},
      {"name": "PlayerClicked", "active": false, "components": [{"type": "Story0_ObjectManager"}, )" +
           talk("혼잣말", "child_s_") + R"(]},
      {"name": "StoryCanvas", "components": [{"type": "Canvas", "sortingOrder": 90}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
       "children": [{"name": "Fade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}, {"type": "Image", "color": [0, 0, 0, 1]}]},
                    {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false}]}]},
      {"name": "Story0_Mgr", "components": [{"type": "Story0_GameManager", "events": [)" +
           list + R"(],
         "playerClicked": "PlayerClicked", "Mother": "Mother", "Father": "Father", "GrandMother": "GrandMother",
         "fadeImage": "StoryCanvas/Fade", "chapterImage": "StoryCanvas/Title"}]},
      {"prefab": "Managers"}
    ]})";
}

// Plays the scene as a player would, by frames and taps. Nothing is loaded until open() is called,
// so it comes first in every test; the other helpers dereference `t` and what the scene brings
// with it.
class StoryScene : public ::testing::Test {
protected:
    void open(int extraEvents = 0) {
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true, .withPhysics = true});
        t->openScene("Story0-1", prologue(extraEvents));
        mgr = t->world().find("Story0_Mgr")->getComponent<Story0_GameManager>();
    }
    DialogueManager& dm() { return *DialogueManager::instance; }
    // Runs until the sentence on display is typed out completely, then taps it away.
    void dismissSentence() {
        // Waits at most 600 frames, ten seconds at 60 a second, while text is being typed, `count`
        // is still 0 or the list is empty. The ASSERT below leaves only this helper on failure;
        // the calling test carries on.
        for (int i = 0; i < 600 && (dm().isSentenceOutput || dm().count == 0 || dm().listSentences.empty()); ++i)
            t->frames(1);
        ASSERT_FALSE(dm().listSentences.empty()) << "no dialogue to dismiss";
        t->tap(960, 700);
        t->frames(2);
    }
    // Runs frames until `done` or `seconds` of frame time.
    template <class F>
    bool runUntil(F done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last. A limit of 2 seconds plays at most 120 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) t->frames(1);
        return done();
    }
    void tapPlayer() {
        // The point 1.4 above the child's position is the centre of her trigger circle (offset [0,
        // 1.4], radius 1), so the tap follows her wherever she stands.
        eng::Vec2 s = eng::Camera::main()->worldToScreen(t->world().find("Player")->transform().position() +
                                                         eng::Vec3(0, 1.4f, 0));
        t->tap(s.x, s.y);
    }
    // The diary's alpha also tells its state: 0.999 while it is visible but ignores clicks,
    // exactly 1 once it can be opened.
    float diaryAlpha() { return GameManager::instance->diary->object().getComponent<eng::Image>()->color().a; }
    std::unique_ptr<test::TestEngine> t;
    Story0_GameManager* mgr = nullptr;
};

// The event's lead-in runs on game time and the fade stops that clock, which is what holds the
// first sentence back. Frames still pass while the scale is 0, so seconds() returns although the
// chain has not moved.
TEST_F(StoryScene, TheFirstDialogueWaitsForTheOpeningFade) {
    open();
    t->frames(1);
    EXPECT_TRUE(t->world().findPath("Events/Event0")->activeSelf()) << "switched on in the first frame";
    EXPECT_TRUE(dm().talking) << "the lead-in holds its watcher at once";
    t->seconds(0.5);
    EXPECT_EQ(t->clock().scale(), 0.0f) << "the fade holds the clock after its first 0.3 s";
    t->seconds(4);
    EXPECT_TRUE(dm().listSentences.empty()) << "game time stands still during the fade";
    EXPECT_EQ(mgr->eventCnt, 0) << "an event still running is left alone";
    EXPECT_FALSE(t->world().findPath("Events/Event1")->activeSelf());
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 6));
    EXPECT_EQ(t->clock().scale(), 1.0f);
    EXPECT_FALSE(mgr->fadeImage->enabled());
}

// One pass through the whole chain. `eventCnt` is the index of the current event and goes up when
// that event ends, so the steps build on each other: wait for a sentence, tap it away, wait for
// the next number.
TEST_F(StoryScene, ThePrologueRunsItsEventsInOrderAndEndsOnce) {
    open();
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 12));
    dismissSentence();  // event 0
    EXPECT_TRUE(runUntil([&] { return mgr->eventCnt == 1; }, 1));
    ASSERT_TRUE(runUntil([&] { return !t->world().findPath("Mother")->activeSelf(); }, 6))
        << "the parents leave at the dark point";
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 8));
    dismissSentence();  // event 1
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 2; }, 1));
    t->frames(2);
    EXPECT_FLOAT_EQ(diaryAlpha(), 0.999f) << "shown but not usable";
    GameManager::instance->DiaryClicked();
    EXPECT_FALSE(GameManager::instance->diaryView->activeSelf());
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 7));
    dismissSentence();  // event 2
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 3; }, 1));
    ASSERT_TRUE(runUntil([&] { return !t->world().findPath("GrandMother")->activeSelf(); }, 6));
    // Before the event's dialogue a touch on the child does nothing.
    tapPlayer();
    EXPECT_FALSE(t->world().findPath("PlayerClicked")->activeSelf());
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 8));
    dismissSentence();  // event 3
    // The end of the dialogue alone is not enough: a touch on the child works only with the A*
    // object active, so the tap below must not come before that.
    ASSERT_TRUE(runUntil([&] { return !dm().talking && t->world().find("A*"); }, 2));
    EXPECT_TRUE(mgr->isEventStart);
    EXPECT_EQ(diaryAlpha(), 1.0f);
    // A double touch plays the monologue once.
    tapPlayer();
    tapPlayer();
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 2));
    EXPECT_EQ(dm().listSentences.front(), "혼잣말");
    dismissSentence();
    t->seconds(1.5);
    EXPECT_FALSE(dm().talking);
    EXPECT_FALSE(t->world().findPath("PlayerClicked")->activeSelf());
    // However long the player waits, the event waits for the diary.
    t->seconds(10);
    EXPECT_EQ(mgr->eventCnt, 3);
    GameManager::instance->DiaryClicked();
    t->frames(3);
    EXPECT_TRUE(GameManager::instance->diaryOpened);
    tapPlayer();
    EXPECT_FALSE(t->world().findPath("PlayerClicked")->activeSelf()) << "walking is off while the diary is open";
    t->world().find("DiaryExit")->getComponent<eng::Button>()->click();
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 4; }, 3));
    tapPlayer();
    EXPECT_FALSE(t->world().findPath("PlayerClicked")->activeSelf()) << "after the diary was read";
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 3));
    dismissSentence();  // event 4
    // Event 5 has no sentence, so nothing is tapped from here on. The count goes to 6 when the
    // walk-off ends the last event and to 7 with the closing fade.
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 5; }, 2));
    // The walk-off, then exactly one closing fade and the end of the scene.
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 7; }, 10));
    // She starts at y -1.5, so this shows that almost ten units of walking are done by the time
    // the closing fade begins.
    EXPECT_LE(t->world().find("Player")->transform().position().y, -11.3f);
    ASSERT_TRUE(runUntil([&] { return t->engine().scenes().activeSceneName() == "StorySceneLoader"; }, 6));
    auto& s = t->engine().store();
    EXPECT_EQ(s.get("STORY_CHAPTER"), 1);
    EXPECT_EQ(s.get("STORY_STAGE"), 1);
    EXPECT_EQ(s.get("DIARYNUMBER"), 0);
}

// An event the manager has no case for must not stall the chain. Event 6 is the last of seven, so
// its end takes the count from 6 to 7 and the closing fade takes it to 8, both within two frames.
TEST_F(StoryScene, AStageWithoutABranchEndsAtTheFirstPoll) {
    open(1);  // a seventh event: stage 6 has no branch
    t->frames(1);
    // Jump ahead: event 0 goes (its lead-in's raised talking with it), the chain moves on to 6.
    t->world().findPath("Events/Event0")->setActive(false);
    // With its object off, event 0 can no longer lower this flag. Left true, it would look like a
    // running dialogue and event 6 would not end at its first poll.
    dm().talking = false;
    mgr->eventCnt = 6;
    t->frames(2);
    // Switched on, polled once (nobody is talking), ended without a hold: and as it was the
    // last event, the closing fade has begun.
    EXPECT_FALSE(t->world().findPath("Events/Event6")->activeSelf());
    EXPECT_EQ(mgr->eventCnt, 8);
    EXPECT_TRUE(dm().listSentences.empty()) << "no dialogue was shown";
}

// Both dialogues go through the one DialogueManager, and the one already showing keeps the screen.
// Event 1 asks in vain while the monologue is up, then takes the end of the talking as its own
// end, so "사건 1" is never seen here.
TEST_F(StoryScene, AMonologueOnScreenKeepsTheEventsDialogueFromShowing) {
    open();
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 12));
    dismissSentence();
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 1 && t->clock().scale() == 1.0f && !dm().talking; }, 10) ||
                mgr->eventCnt == 1);
    // Event 1 is in its lead-in: the monologue starts first.
    t->world().findPath("PlayerClicked")->setActive(true);
    ASSERT_TRUE(runUntil([&] { return !dm().listSentences.empty(); }, 3));
    EXPECT_EQ(dm().listSentences.front(), "혼잣말");
    t->seconds(2);  // event 1's lead-in asks for its dialogue meanwhile
    EXPECT_EQ(dm().listSentences.size(), 1u);
    EXPECT_EQ(dm().listSentences.front(), "혼잣말");
    dismissSentence();
    ASSERT_TRUE(runUntil([&] { return mgr->eventCnt == 2; }, 2)) << "the event ends when the monologue ends";
}

}  // namespace

namespace {
// A later chapter's manager: the shared rules, so it comes up from black.
class LaterSceneManager : public game::StorySceneManager {
public:
    // The result is a reference, so the default-constructed rules live in a function-local static
    // that outlasts the call.
    const game::StorySceneRules& rules() const override {
        static const game::StorySceneRules r;
        return r;
    }

protected:
    void writeProgress() override {}
};
}  // namespace

// Both managers share one panel, so their order matters. It starts at alpha 0, which the prologue
// must leave alone, and the later manager then makes it opaque. The other way round, the panel
// would already be black when the prologue is checked.
TEST(StorySceneFade, LaterScenesComeUpFromBlackThePrologueKeepsItsPanel) {
    test::TestEngine t(test::TestEngineOptions{.withPresentation = true});
    t.openScene("FadeProbe", R"({"objects": [
      {"name": "StoryCanvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
       "children": [{"name": "Fade", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 0, 0]}]}]}]})");
    auto* fade = t.world().findPath("StoryCanvas/Fade")->getComponent<eng::Image>();
    // The panel has to be assigned before the holder is switched on, because the manager sets it
    // up on waking. For the same reason both holders are made inactive before their component is
    // added.
    auto managerOn = [&](auto& mgr, eng::SceneObject& holder) {
        mgr.fadeImage = eng::refTo(fade);
        holder.setActive(true);
    };

    eng::SceneObject& prologue = t.world().create("Story0_Mgr");
    prologue.setActive(false);
    managerOn(prologue.addComponent<Story0_GameManager>(), prologue);
    EXPECT_EQ(fade->color().a, 0.0f) << "the prologue opens on its own panel";

    eng::SceneObject& later = t.world().create("Later_Mgr");
    later.setActive(false);
    managerOn(later.addComponent<LaterSceneManager>(), later);
    EXPECT_EQ(fade->color(), eng::Color::black()) << "every later scene starts from opaque black";
}
