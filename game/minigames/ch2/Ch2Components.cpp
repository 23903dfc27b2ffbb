/*
 * Registers the mole game's five components by calling describe on each: the timer, the game
 * manager and the three mole kinds.
 */
#include "game/minigames/ch2/Ch2Components.h"

#include "game/minigames/ch2/Ch2_FastMole.h"
#include "game/minigames/ch2/Ch2_GameManager.h"
#include "game/minigames/ch2/Ch2_NormalMole.h"
#include "game/minigames/ch2/Ch2_SlowMole.h"
#include "game/minigames/ch2/Ch2_Timer.h"

namespace game {

void registerCh2Components() {
    Ch2_Timer::describe();
    Ch2_GameManager::describe();
    Ch2_FastMole::describe();
    Ch2_NormalMole::describe();
    Ch2_SlowMole::describe();
}

}  // namespace game
