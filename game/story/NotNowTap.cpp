/*
 * Passes a touch on its object to the GameManager's NotNow(), and does nothing while there is no
 * GameManager.
 */
#include "game/story/NotNowTap.h"

#include "engine/core/Registry.h"
#include "game/core/GameManager.h"

namespace game {

void NotNowTap::onObjectTouch() {
    if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
}

void NotNowTap::describe() { eng::ComponentRegistry::instance().component<NotNowTap>("NotNowTap"); }

}  // namespace game
