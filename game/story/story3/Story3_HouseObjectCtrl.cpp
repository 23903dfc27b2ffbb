/*
 * Offers each touch to the subclass's touched() and handles the refusal when that returns false.
 */
#include "game/story/story3/Story3_HouseObjectCtrl.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/story/story3/Story3_HouseManager.h"

namespace game {

void Story3_HouseObjectCtrl::beforeFirstFrame() {
    if (eng::SceneObject* m = engine().world().find(managerName())) manager = m->ref();
}

void Story3_HouseObjectCtrl::onObjectTouch() {
    auto* m = manager ? manager->getComponent<Story3_HouseManager>() : nullptr;
    // Without a manager the touch is dropped, with no "not now" either.
    if (!m || touched(*m)) return;
    if (GameManager::instance) GameManager::instance->NotNow();
    // A child already in the house area gets only the "not now"; so does one whose object has no
    // approach point.
    if (approach && !m->playerHouseOn) m->walkChildTowards(approach->transform().position().xy());
}

}  // namespace game
