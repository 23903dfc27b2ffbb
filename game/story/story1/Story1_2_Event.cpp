/*
 * Scripts the scene's single stage. ProlongDialogue switches the path finder off and starts the
 * dialogue; CheckTalking waits for it to end, allows walking until the stones are touched, then
 * switches walking off and advances.
 */
#include "game/story/story1/Story1_2_Event.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/story/story1/Story1_2_GameManager.h"

namespace game {

void Story1_2_Event::setUp() { setDiaryButtonAlpha(1); }

eng::Sequence Story1_2_Event::ProlongDialogue(int stage) {
    if (stage != 0) co_return;
    if (myManager->aStar) myManager->aStar->setActive(false);
    raiseTalking();
    co_await eng::waitSeconds(1);
    npc->StartDialogue();
}

eng::Sequence Story1_2_Event::CheckTalking() {
    const double poll = rules().pollInterval;
    while (DialogueManager::instance && DialogueManager::instance->talking) co_await eng::waitSeconds(poll);
    co_await eng::waitSeconds(rules().holdAfterTalking);
    auto& walk = myManager->aStar;
    if (walk) walk->setActive(true);
    // Story1_2_ObjectManager raises this flag and nothing here clears it, so a touch made during
    // the dialogue ends the wait at once.
    if (stage_ == 0) {
        while (!manager().isBridgeTouched) co_await eng::waitSeconds(poll);
    }
    if (walk) walk->setActive(false);
    advance();
}

void Story1_2_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story1_2_Event>("Story1_2_Event");
    describeShared(b);
}

}  // namespace game
