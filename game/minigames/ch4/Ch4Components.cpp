/*
 * Makes the chapter 4 components known to the engine's registry by calling each one's describe()
 * in turn, so a caller needs just this one function.
 */
#include "game/minigames/ch4/Ch4Components.h"

#include "game/minigames/ch4/Ch4_FrogSound.h"
#include "game/minigames/ch4/Ch4_GameManager.h"
#include "game/minigames/ch4/Ch4_PlateManager.h"
#include "game/minigames/ch4/Ch4_StageLight.h"
#include "game/minigames/ch4/Ch4_Timer.h"
#include "game/minigames/ch4/Ch4_TouchFireFly.h"

namespace game {

void registerCh4Components() {
    Ch4_Timer::describe();
    Ch4_GameManager::describe();
    Ch4_PlateManager::describe();
    Ch4_TouchFireFly::describe();
    Ch4_StageLight::describe();
    Ch4_FrogSound::describe();
}

}  // namespace game
