// What each field of a story scene's rules changes, shown on one small probe scene: a case
// per field plays the probe with the field as a base row has it and as the case changes it,
// and reads what a player would see (the fade panel, the clock, the event counter, the
// record, the next scene).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/story/StoryEventScript.h"
#include "game/story/StorySceneManager.h"
#include "support/TestEngine.h"

namespace {

using game::StorySceneRules;
using Rules = StorySceneRules;

// A manager that takes the row the case gives, and notes the calls of its fade hooks.
class ProbeManager : public game::StorySceneManager {
public:
    static inline StorySceneRules nextRow;
    StorySceneRules row = nextRow;
    std::string faderSaw = "not called";
    int darkPointFrame = -1;
    int frame = 0;
    const StorySceneRules& rules() const override { return row; }
    void Fader() override {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s %.4f", fadeImage->enabled() ? "on" : "off", fadeImage->color().a);
        faderSaw = buf;
    }

protected:
    void afterChain() override { ++frame; }
    void atDarkPoint() override { darkPointFrame = frame; }
};

// An event whose lead-in only raises the talking flag; the case lowers it.
class ProbeEvent : public game::StoryEvent<ProbeManager> {
public:
    eng::Sequence ProlongDialogue(int) override {
        raiseTalking();
        co_return;
    }

protected:
    std::string managerObjectName() const override { return "Probe_Mgr"; }
};

// A later component: notes whether the first event was on when its frame tick came.
class TickWatcher : public eng::Component {
public:
    std::string sawEvent = "not yet";

protected:
    void frameTick() override {
        if (sawEvent == "not yet") sawEvent = engine().world().findPath("Events/Event0")->activeSelf() ? "on" : "off";
    }
};

void registerProbes() {
    auto& r = eng::ComponentRegistry::instance();
    if (r.find("ProbeManager")) return;
    auto m = r.component<ProbeManager>("ProbeManager");
    game::StorySceneManager::describeShared(m);
    auto e = r.component<ProbeEvent>("ProbeEvent");
    game::StoryEventScript::describeShared(e);
    r.component<TickWatcher>("TickWatcher");
}

const char* kProbe = R"({"objects": [
  {"name": "A**", "children": [{"name": "A*"}]},
  {"name": "Events", "children": [
     {"name": "Event0", "active": false, "components": [{"type": "ProbeEvent"}, {"type": "NPC_for_test_Dialogue"}]}]},
  {"name": "PlayerClicked1", "active": false, "components": [{"type": "ProbeEvent"},
     {"type": "NPC_for_test_Dialogue", "dialogue": {"sentences": ["혼잣말"], "sprites": [null],
      "dialogueWindows": [{"dwSprites": ["dog_s_0", "dog_s_1"]}], "InitImages": [null]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}],
   "children": [
     {"name": "Fade", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 0, 0], "enabled": false}]},
     {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false}]},
     {"name": "Block", "components": [{"type": "RectTransform"}, {"type": "Image", "enabled": false}]}]},
  {"name": "Probe_Mgr", "components": [{"type": "ProbeManager", "events": ["Events/Event0"],
     "playerClicked1": "PlayerClicked1", "fadeImage": "Canvas/Fade", "chapterImage": "Canvas/Title", "blockImage": "Canvas/Block"}]},
  {"name": "Watcher", "components": [{"type": "TickWatcher"}]},
  {"prefab": "Managers"}
]})";

// The probe scene played with one row.
class Probe {
public:
    explicit Probe(const StorySceneRules& row) {
        registerProbes();
        ProbeManager::nextRow = row;
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true});
        t->addScene("ProbeNext", R"({"objects": []})");
        t->addScene("ProbeOther", R"({"objects": []})");
        t->openScene("Probe", kProbe);
        mgr = t->world().find("Probe_Mgr")->getComponent<ProbeManager>();
    }
    eng::Image& image(const char* path) { return *t->world().findPath(path)->getComponent<eng::Image>(); }
    bool talking() { return game::DialogueManager::instance->talking; }
    void setTalking(bool on) { game::DialogueManager::instance->talking = on; }
    std::string scene() { return t->engine().scenes().activeSceneName(); }
    // Runs frames while `keepOn` holds, at most `seconds`; the seconds (of frames) it ran.
    double runWhile(const std::function<bool()>& keepOn, double seconds = 20) {
        int n = 0;
        for (; n < seconds * 60 && keepOn(); ++n) t->frames(1);
        return n / 60.0;
    }
    // Plays the opening fade to its end; then the first event runs, talking.
    void pastTheOpening() {
        t->frames(2);
        runWhile([&] { return t->clock().scale() == 0 || mgr->fadeImage->enabled(); });
    }
    std::unique_ptr<test::TestEngine> t;
    ProbeManager* mgr = nullptr;
};

std::string tenths(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", s);
    return buf;
}

// Seconds the clock stands still in the opening fade.
std::string clockStoppedInOpening(Probe& p) {
    p.t->frames(1);
    p.runWhile([&] { return p.t->clock().scale() != 0; }, 2);
    return tenths(p.runWhile([&] { return p.t->clock().scale() == 0; }));
}

// Seconds from lowering the talking flag to the end of the event.
std::string secondsToTheEventsEnd(Probe& p) {
    p.pastTheOpening();
    p.setTalking(false);
    return tenths(p.runWhile([&] { return p.mgr->eventCnt == 0; }));
}

// After the event ended: frames to the next scene and what it left in the record.
std::string theEnd(Probe& p) {
    p.pastTheOpening();
    p.setTalking(false);
    p.runWhile([&] { return p.mgr->eventCnt == 0; });
    p.t->frames(1);
    const bool fading = p.mgr->fadeImage->enabled();
    p.runWhile([&] { return p.scene() == "Probe"; }, 8);
    return std::string(fading ? "fades" : "no fade") + ", then " + p.scene() + ", story stage " +
           std::to_string(p.t->engine().store().get("STORY_STAGE", -1));
}

struct Case {
    const char* field;
    std::function<void(Rules&)> change;
    std::function<std::string(Probe&)> observe;
    const char* asBase;
    const char* asChanged;
};

TEST(StorySceneRulesTable, EachFieldChangesWhatItSays) {
    // The base row: a scene that opens on creation without a title, polls quickly and holds
    // nothing, so that each case sees its own field alone.
    StorySceneRules base;
    base.startsFromBlack = false;
    base.pollInterval = 0.02;
    base.holdAfterTalking = 0;
    base.nextScene = "ProbeNext";
    base.endWaitAfter = 0;

    const Case cases[] = {
        {"chainInLateTick", [](Rules& r) { r.chainInLateTick = true; },
         [](Probe& p) {
             p.t->frames(1);
             return p.t->world().find("Watcher")->getComponent<TickWatcher>()->sawEvent;
         },
         "on", "off"},
        {"openingFade: before the first frame", [](Rules& r) { r.openingFade = Rules::OpeningFade::BeforeFirstFrame; },
         [](Probe& p) {
             return std::string(p.mgr->fadeImage->enabled() ? "panel on" : "panel off") + " after loading";
         },
         "panel on after loading", "panel off after loading"},
        {"openingFade: at the first chain run", [](Rules& r) { r.openingFade = Rules::OpeningFade::FirstChainRun; },
         [](Probe& p) {
             // Event 0 already on: the chain never switches it on, so such a fade never starts.
             p.t->world().findPath("Events/Event0")->setActive(true);
             p.t->frames(30);
             return std::string(p.t->clock().scale() == 0 ? "clock stopped" : "clock running");
         },
         "clock stopped", "clock running"},
        {"chapterTitle", [](Rules& r) { r.chapterTitle = true; },
         [](Probe& p) {
             bool shown = false;
             p.runWhile([&] { return !(shown |= p.image("Canvas/Title").enabled()); }, 2);
             return std::string(shown ? "title shown" : "no title");
         },
         "no title", "title shown"},
        {"startsFromBlack", [](Rules& r) { r.startsFromBlack = true; },
         [](Probe& p) { return tenths(p.mgr->fadeImage->color().a); }, "0.0", "1.0"},
        {"fadeHold", [](Rules& r) { r.fadeHold = 0.3; }, clockStoppedInOpening, "2.1", "1.4"},
        {"darkHold", [](Rules& r) { r.darkHold = 0.3; },
         [](Probe& p) {
             p.pastTheOpening();
             p.mgr->startSequence(p.mgr->FadeInAndOut(2, false), "FadeInAndOut");
             p.runWhile([&] { return p.t->clock().scale() != 0; }, 2);
             return tenths(p.runWhile([&] { return p.t->clock().scale() == 0; }));
         },
         "4.2", "3.5"},
        {"darkActionAfterHold", [](Rules& r) { r.darkActionAfterHold = true; },
         [](Probe& p) {
             p.pastTheOpening();
             p.mgr->startSequence(p.mgr->FadeInAndOut(2, false), "FadeInAndOut");
             p.runWhile([&] { return p.mgr->fadeImage->color().a < 1; }, 5);
             const int black = p.mgr->frame;
             p.runWhile([&] { return p.mgr->darkPointFrame < 0; }, 5);
             return tenths((p.mgr->darkPointFrame - black) / 60.0);
         },
         "0.0", "1.0"},
        {"faderCall: before the panel", [](Rules& r) { r.faderCall = Rules::FaderCall::BeforePanel; },
         [](Probe& p) {
             p.pastTheOpening();
             return p.mgr->faderSaw;
         },
         "not called", "off 0.0000"},
        {"faderCall: at the first step", [](Rules& r) { r.faderCall = Rules::FaderCall::FirstStep; },
         [](Probe& p) {
             p.pastTheOpening();
             return p.mgr->faderSaw;
         },
         "not called", "on 0.9844"},
        {"faderCall: after the last step", [](Rules& r) { r.faderCall = Rules::FaderCall::LastStep; },
         [](Probe& p) {
             p.pastTheOpening();
             return p.mgr->faderSaw;
         },
         "not called", "on -0.0140"},
        {"pollInterval and usesBlockImage", [](Rules& r) { r.pollInterval = 0.5; },
         [](Probe& p) {
             // The watcher enables the block image at every poll; count the polls of 3 s.
             p.pastTheOpening();
             int polls = 0;
             for (int i = 0; i < 180; ++i) {
                 p.image("Canvas/Block").setEnabled(false);
                 p.t->frames(1);
                 polls += p.image("Canvas/Block").enabled();
             }
             return std::to_string(polls) + " polls";
         },
         "90 polls", "6 polls"},
        {"usesBlockImage", [](Rules& r) { r.usesBlockImage = false; },
         [](Probe& p) {
             p.pastTheOpening();
             return std::string(p.image("Canvas/Block").enabled() ? "blocked" : "open");
         },
         "blocked", "open"},
        {"holdAfterTalking", [](Rules& r) { r.holdAfterTalking = 2; }, secondsToTheEventsEnd, "0.0", "2.0"},
        {"monologueWaitBefore", [](Rules& r) { r.monologueWaitBefore = 1; },
         [](Probe& p) {
             p.pastTheOpening();  // the event's lead-in shows no dialogue, so the box is free
             p.t->world().findPath("PlayerClicked1")->setActive(true);
             return tenths(p.runWhile([&] { return game::DialogueManager::instance->listSentences.empty(); }));
         },
         "0.0", "1.0"},
        {"monologueWaitAfter", [](Rules& r) { r.monologueWaitAfter = 2.5; },
         [](Probe& p) {
             p.pastTheOpening();
             p.t->world().findPath("PlayerClicked1")->setActive(true);
             return tenths(p.runWhile([&] { return p.t->world().findPath("PlayerClicked1")->activeSelf(); }));
         },
         "1.0", "2.5"},
        {"closingFadeElsewhere", [](Rules& r) { r.closingFadeElsewhere = true; }, theEnd,
         "fades, then ProbeNext, story stage 1", "no fade, then Probe, story stage -1"},
        {"progress",
         [](Rules& r) {
             r.progress = {{&game::GameManager::nowStoryStage, 7}};
         },
         theEnd, "fades, then ProbeNext, story stage 1", "fades, then ProbeNext, story stage 7"},
        {"nextScene", [](Rules& r) { r.nextScene = "ProbeOther"; }, theEnd, "fades, then ProbeNext, story stage 1",
         "fades, then ProbeOther, story stage 1"},
        {"endWaitBefore", [](Rules& r) { r.endWaitBefore = 1.5; },
         [](Probe& p) {
             p.pastTheOpening();
             p.setTalking(false);
             p.runWhile([&] { return p.t->clock().scale() == 1; });  // the closing fade stops the clock
             p.runWhile([&] { return p.t->clock().scale() == 0; });
             return tenths(p.runWhile([&] { return p.scene() == "Probe"; }, 5));
         },
         "0.0", "1.5"},
        {"endWaitBetween", [](Rules& r) { r.endWaitBetween = 3; },
         [](Probe& p) {
             p.pastTheOpening();
             p.setTalking(false);
             p.runWhile([&] { return p.t->engine().store().get("STORY_STAGE", -1) == -1; });
             return tenths(p.runWhile([&] { return p.scene() == "Probe"; }, 5));
         },
         "0.0", "3.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        {
            Probe asBase(base);
            EXPECT_EQ(c.observe(asBase), c.asBase) << "as the base row has it";
        }
        StorySceneRules changed = base;
        c.change(changed);
        Probe asChanged(changed);
        EXPECT_EQ(c.observe(asChanged), c.asChanged) << "as the case changes it";
    }
}

}  // namespace
