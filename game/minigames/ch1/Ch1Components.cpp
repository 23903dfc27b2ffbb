/*
 * Registers everything the stepping-stone game places in its scene. The stone kinds of the base
 * class go first, then the five stone classes, and last the child and the manager that follows
 * her.
 */
#include "game/minigames/ch1/Ch1Components.h"

#include "game/minigames/ch1/Ch1_GameManager.h"
#include "game/minigames/ch1/Ch1_MovingStone.h"
#include "game/minigames/ch1/Ch1_NamsaengStone.h"
#include "game/minigames/ch1/Ch1_NormalStone.h"
#include "game/minigames/ch1/Ch1_Player.h"
#include "game/minigames/ch1/Ch1_RotatingStone.h"
#include "game/minigames/ch1/Ch1_SinkingStone.h"

namespace game {

void registerCh1Components() {
    Ch1_Stone::describeKinds();
    Ch1_NormalStone::describe();
    Ch1_MovingStone::describe();
    Ch1_RotatingStone::describe();
    Ch1_SinkingStone::describe();
    Ch1_NamsaengStone::describe();
    Ch1_Player::describe();
    Ch1_GameManager::describe();
}

}  // namespace game
