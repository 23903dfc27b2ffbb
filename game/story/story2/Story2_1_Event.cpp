/*
 * Runs one event script for two scenes, choosing the differences by the active scene's name.
 * ProlongDialogue() stages the lead-ins and starts the dialogues; CheckTalking() waits for the
 * diary, the mole and the end of the talk before it advances. In "Story2-2" the search follows the
 * talk of event 0, while the watcher otherwise waits for the mole at event 2.
 */
#include "game/story/story2/Story2_1_Event.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
constexpr double kLeadIn = 1.5;
constexpr double kLeadInSecondTry = 0.5;
constexpr double kDiaryDelay = 2.0;
constexpr double kDiaryPoll = 0.2;
constexpr double kHold = 0.05;
}  // namespace

bool Story2_1_Event::isSecondTry() const { return engine().scenes().activeSceneName() == "Story2-2"; }

void Story2_1_Event::playSound(bool stop) {
    if (myManager && manager().soundMgr) manager().soundMgr->playAmbient(stop);
}

eng::Sequence Story2_1_Event::ProlongDialogue(int stage) {
    // The shorter lead-in applies to stages 0 and 1 only; stages 2 and 3 use kLeadIn in both
    // scenes.
    const double t = isSecondTry() ? kLeadInSecondTry : kLeadIn;
    switch (stage) {
        case 0:
            stopWalking();
            raiseTalking();
            // The diary wait belongs to the first scene alone. With the diary closed, its dialogue
            // starts after 2.0 + 1.5 = 3.5 s, against 0.5 s in "Story2-2".
            if (!isSecondTry()) {
                co_await eng::waitSeconds(kDiaryDelay);
                while (GameManager::instance && GameManager::instance->diaryOpened)
                    co_await eng::waitSeconds(kDiaryPoll);
            }
            co_await eng::waitSeconds(t);
            npc->StartDialogue();
            break;
        case 1:
            stopWalking();
            raiseTalking();
            co_await eng::waitSeconds(t);
            npc->StartDialogue();
            break;
        case 2:
            // The player looks for the mole.
            co_await eng::waitSeconds(kLeadIn);
            if (manager().aStar) manager().aStar->setActive(true);
            break;
        case 3:
            stopWalking();
            raiseTalking();
            co_await eng::waitSeconds(kLeadIn);
            npc->StartDialogue();
            break;
        default:
            break;
    }
}

void Story2_1_Event::showMoleArrow(bool on) {
    // What the child looks for bobs its arrow and pulses while the search runs.
    if (eng::SceneObject* arrow = engine().world().findPath("Mole/MoleArrow")) arrow->setActive(on);
}

// Returns without waiting if the mole was already touched. The watcher may call this on every pass
// of event 2, so touchSoundPlayed_ keeps the sound from repeating.
eng::Sequence Story2_1_Event::waitForMole(double poll) {
    showMoleArrow(!manager().isMoleClicked);
    while (!manager().isMoleClicked) co_await eng::waitSeconds(poll);
    showMoleArrow(false);
    if (!touchSoundPlayed_ && manager().soundMgr) manager().soundMgr->playOnce(manager().soundMgr->objectTouched);
    touchSoundPlayed_ = true;
}

eng::Sequence Story2_1_Event::CheckTalking() {
    const double poll = rules().pollInterval;
    auto& m = manager();
    auto block = [](Story2_Manager& mgr, bool on) {
        if (mgr.blockImage) mgr.blockImage->setEnabled(on);
    };
    // Each pass reads eventCnt afresh. At event 2 the talking flag is not looked at until the mole
    // has been found, so a silent search does not end the event.
    while (true) {
        if (m.eventCnt == 0 && !isSecondTry()) {
            block(m, false);
            while (GameManager::instance && GameManager::instance->diaryOpened) co_await eng::waitSeconds(poll);
        } else if (m.eventCnt == 2) {
            co_await waitForMole(poll);
        }
        block(m, true);
        if (!DialogueManager::instance || !DialogueManager::instance->talking) break;
        co_await eng::waitSeconds(poll);
    }
    block(m, false);
    // Here the talk comes before the search: walking is turned on only now, and the script does
    // not advance until the mole is touched.
    if (isSecondTry() && m.eventCnt == 0) {
        if (m.aStar) m.aStar->setActive(true);
        co_await waitForMole(poll);
    }
    co_await eng::waitSeconds(kHold);
    eng::Log::info(std::to_string(m.eventCnt));
    advance();
}

void Story2_1_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story2_1_Event>("Story2_1_Event");
    describeShared(b);
    b.method("playSound", &Story2_1_Event::playSound);
}

}  // namespace game
