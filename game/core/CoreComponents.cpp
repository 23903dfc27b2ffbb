/*
 * Registers the progress record and sound settings through their describe() functions.
 */
#include "game/core/CoreComponents.h"

#include "game/core/GameManager.h"
#include "game/core/SoundSettings.h"

namespace game {

void registerCoreComponents() {
    GameManager::describe();
    SoundSettings::describe();
}

}  // namespace game
