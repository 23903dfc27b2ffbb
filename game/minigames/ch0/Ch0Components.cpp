#include "game/minigames/ch0/Ch0Components.h"

#include "game/minigames/ch0/Ch0_Timer.h"

namespace game {

void registerCh0Components() { Ch0_Timer::describe(); }

}  // namespace game
