#include "game/minigames/MiniGameComponents.h"

#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch0/Ch0_Timer.h"
#include "game/minigames/ch2/Ch2_Timer.h"
#include "game/minigames/ch4/Ch4_Timer.h"

namespace game {

void registerMiniGameComponents() {
    GameIntroCtrl::describe();
    Ch0_Timer::describe();
    Ch2_Timer::describe();
    Ch4_Timer::describe();
}

}  // namespace game
