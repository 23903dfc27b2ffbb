#include "game/minigames/ch2/Ch2Components.h"

#include "game/minigames/ch2/Ch2_Timer.h"

namespace game {

void registerCh2Components() { Ch2_Timer::describe(); }

}  // namespace game
