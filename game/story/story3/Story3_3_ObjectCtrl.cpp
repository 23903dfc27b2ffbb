/*
 * Turns an accepted touch on the basket into objectValue[1], the flag that
 * Story3_3_EventManager::CheckTalking polls together with playerHouseOn.
 */
#include "game/story/story3/Story3_3_ObjectCtrl.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/dialogue/DialogueManager.h"
#include "game/story/story3/Story3_HouseManager.h"

namespace game {

bool Story3_3_ObjectCtrl::touched(Story3_HouseManager& m) {
    // With no DialogueManager the test passes; otherwise its count must still be 0.
    const bool firstSentence = !DialogueManager::instance || DialogueManager::instance->count == 0;
    if (!m.playerHouseOn || object().name() != "Basket" || !firstSentence) return false;
    // No sound is played here: CheckTalking plays it once when it sees the flag.
    m.objectValue[1] = true;
    return true;
}

void Story3_3_ObjectCtrl::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_3_ObjectCtrl>("Story3_3_ObjectCtrl");
    describeHouseObject(b);
}

}  // namespace game
