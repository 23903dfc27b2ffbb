#include "game/core/CoreComponents.h"

#include "game/core/GameManager.h"

namespace game {

void registerCoreComponents() { GameManager::describe(); }

}  // namespace game
