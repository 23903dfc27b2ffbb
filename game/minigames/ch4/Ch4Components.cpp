#include "game/minigames/ch4/Ch4Components.h"

#include "game/minigames/ch4/Ch4_Timer.h"

namespace game {

void registerCh4Components() { Ch4_Timer::describe(); }

}  // namespace game
