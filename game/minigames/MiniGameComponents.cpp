/*
 * Gathers the registration of the title card and the paused-game tap in one call.
 */
#include "game/minigames/MiniGameComponents.h"

#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/PausedGameTap.h"

namespace game {

void registerMiniGameComponents() {
    GameIntroCtrl::describe();
    PausedGameTap::describe();
}

}  // namespace game
