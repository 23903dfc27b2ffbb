/*
 * Scripts three stages: an opening dialogue, a search on foot that ends with a touch on the snail,
 * and the gain of the snail followed by a dialogue. The path finder is on only for the search, and
 * flags on the shared manager carry the touch and the gain between scripts.
 */
#include "game/story/story1/Story1_3_Event.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/story/story1/Story1_3_GameManager.h"

namespace game {

eng::Sequence Story1_3_Event::ProlongDialogue(int stage) {
    auto& m = manager();
    switch (stage) {
        case 0:
            if (m.aStar) m.aStar->setActive(false);
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            npc->StartDialogue();
            break;
        case 1:
            if (m.aStar) m.aStar->setActive(true);  // the search for the voice: no dialogue
            co_await eng::waitSeconds(1.5);
            break;
        case 2: {
            if (m.aStar) m.aStar->setActive(false);
            raiseTalking();
            if (m._audio) m._audio->playOneShot(m.objectGain);
            m.snailArrow = true;
            auto& gm = GameManager::instance;
            if (gm->snailArrow) gm->snailArrow->setActive(true);
            if (gm->snail) gm->snail->setColor({1, 1, 1, 1});
            if (m.oorong) m.oorong->setActive(false);
            // Started without being awaited, so the emphasis runs alongside the five-second wait
            // below, after which the dialogue begins.
            if (auto& em = EmphasizeManager::instance) em->startSequence(em->Emphasize(3), "Emphasize");
            co_await eng::waitSeconds(5);
            npc->StartDialogue();
            break;
        }
        default:
            break;
    }
}

eng::Sequence Story1_3_Event::waitBeforeDialogue(double poll) {
    // Only the search stage has something to wait for; the others finish immediately.
    if (stage_ != 1) co_return;
    // Polls until the manager's snailTouched is set, then plays the touch sound and hides oorong
    // before the short pause.
    auto& m = manager();
    while (!m.snailTouched) co_await eng::waitSeconds(poll);
    if (m._audio) m._audio->playOneShot(m.objectTouch);
    if (m.oorong) m.oorong->setActive(false);
    co_await eng::waitSeconds(0.1);
}

void Story1_3_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story1_3_Event>("Story1_3_Event");
    describeShared(b);
}

}  // namespace game
