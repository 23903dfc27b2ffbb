/*
 * Adds the corn uncle's flag and the switching off of two arrows to the shared field manager.
 */
#include "game/story/story2/Story2_3_Manager.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

namespace game {

void Story2_3_Manager::onSceneCreate() {
    Story2_FieldManager::onSceneCreate();
    isCornUncleClicked = false;
}

void Story2_3_Manager::beforeSwitchingOn(int index) {
    // This is the scene's own cornArrow, put out as event 2 follows the search.
    if (index == 2 && cornArrow) cornArrow->setActive(false);
}

void Story2_3_Manager::beforeClosingFade() {
    // A different arrow, GameManager's, which Story2_3_Event lights at stage 3.
    if (auto& gm = GameManager::instance; gm && gm->cornArrow) gm->cornArrow->setActive(false);
}

void Story2_3_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story2_3_Manager>("Story2_3_Manager");
    describeField(b);
    b.field("isCornUncleClicked", &Story2_3_Manager::isCornUncleClicked)
        .field("cornUncle", &Story2_3_Manager::cornUncle)
        .field("cornArrow", &Story2_3_Manager::cornArrow);
}

}  // namespace game
