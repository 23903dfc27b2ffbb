#include "game/minigames/MiniGameComponents.h"

#include "game/minigames/GameIntroCtrl.h"

namespace game {

void registerMiniGameComponents() { GameIntroCtrl::describe(); }

}  // namespace game
