/*
 * Paces the two events of the subway scene. During event 0 a polling loop keeps the block image up
 * and watches the sentence count, which triggers the arrival sound and the change of view. Event 1
 * has no dialogue to follow, so it is timed by fixed waits instead. Both then lift the block
 * image, hold for a moment and advance.
 */
#include "game/story/story6/Story6_1_Event.h"

#include "engine/core/Registry.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {

eng::Sequence Story6_1_Event::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
            co_await leadIn(1.5);
            break;
        case 1:
            // No conversation: the talking stays raised until the story loader closes it.
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            break;
        default:
            break;
    }
}

void Story6_1_Event::watchSentence() {
    // The caller must have checked that the dialogue manager exists, as the loop in CheckTalking
    // does before each call.
    const DialogueManager& dm = *DialogueManager::instance;
    Story6_1_Manager& m = manager();
    // One sentence stays up for many polls; the flag keeps the sound from starting again at each
    // of them.
    if (dm.count == kArrivalSentence && !broadcast) {
        m.playOnce(m.trainArrived);
        broadcast = true;
    }
    if (dm.count == kPlatformSentence && !onPillar) {
        if (m.background) m.background->setActive(false);
        if (m.pillar) m.pillar->setActive(true);
        onPillar = true;
    }
}

eng::Sequence Story6_1_Event::CheckTalking() {
    const double poll = rules().pollInterval;
    if (stage_ == 0) {
        // The loop ends when the talking stops or when the event count leaves 0, whichever is seen
        // first.
        while (DialogueManager::instance && DialogueManager::instance->talking && myManager->eventCnt == 0) {
            if (myManager->blockImage) myManager->blockImage->setEnabled(true);
            watchSentence();
            co_await eng::waitSeconds(poll);
        }
        if (myManager->blockImage) myManager->blockImage->setEnabled(false);
        co_await eng::waitSeconds(rules().holdAfterTalking);
        advance();
    } else if (stage_ == 1) {
        if (myManager->blockImage) myManager->blockImage->setEnabled(true);
        co_await eng::waitSeconds(poll);
        // The ride is added only if talking, raised by ProlongDialogue at this stage, is still up
        // after one poll. The event then lasts one poll, 3 s of ride and 1 s of hold.
        if (DialogueManager::instance && DialogueManager::instance->talking) co_await eng::waitSeconds(kRideSeconds);
        if (myManager->blockImage) myManager->blockImage->setEnabled(false);
        co_await eng::waitSeconds(1);
        advance();
    } else {
        // Later stages fall back on the shared way of watching the dialogue.
        co_await commonCheckTalking();
    }
}

void Story6_1_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story6_1_Event>("Story6_1_Event");
    describeShared(b);
    b.field("broadcast", &Story6_1_Event::broadcast).field("onPillar", &Story6_1_Event::onPillar);
}

}  // namespace game
