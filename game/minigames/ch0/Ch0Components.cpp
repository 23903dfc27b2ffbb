/*
 * Registers the turtle game's timer, manager and car with the engine, each through its own static
 * describe().
 */
#include "game/minigames/ch0/Ch0Components.h"

#include "game/minigames/ch0/Ch0_GameManager.h"
#include "game/minigames/ch0/Ch0_Timer.h"
#include "game/minigames/ch0/Ch3_CarMover.h"

namespace game {

void registerCh0Components() {
    Ch0_Timer::describe();
    Ch0_GameManager::describe();
    Ch3_CarMover::describe();
}

}  // namespace game
