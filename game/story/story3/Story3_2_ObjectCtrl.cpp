/*
 * Sorts touches by the object's name and returns true once one has acted. On false,
 * Story3_HouseObjectCtrl gives the gentle refusal and, if needed, the walk to the object.
 */
#include "game/story/story3/Story3_2_ObjectCtrl.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/story/story3/Story3_HouseManager.h"

namespace game {

bool Story3_2_ObjectCtrl::touched(Story3_HouseManager& m) {
    const std::string& name = object().name();
    if (name == "Tree" && m.playerHouseOn) {
        m.playBasketClick();
        m.objectValue[0] = true;
        object().setActive(false);
        return true;
    }
    // The tree must have set objectValue[0] first. A second touch during event 3 is accepted again
    // and replays the sound.
    if (name == "Basket" && m.objectValue[0] && m.eventCnt == 3) {
        m.playBasketClick();
        m.objectValue[1] = true;
        return true;
    }
    return false;
}

void Story3_2_ObjectCtrl::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_2_ObjectCtrl>("Story3_2_ObjectCtrl");
    describeHouseObject(b);
}

}  // namespace game
