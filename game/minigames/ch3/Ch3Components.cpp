/*
 * Gathers the `describe` calls of this game's components in one function. A new component needs
 * both its include and its call added here, since nothing in the function finds components by
 * itself.
 */
#include "game/minigames/ch3/Ch3Components.h"

#include "game/minigames/ch3/Ch3_Bird.h"
#include "game/minigames/ch3/Ch3_Dog.h"
#include "game/minigames/ch3/Ch3_FruitCtrl.h"
#include "game/minigames/ch3/Ch3_FruitFall.h"
#include "game/minigames/ch3/Ch3_FruitRemove.h"
#include "game/minigames/ch3/Ch3_GameManager.h"
#include "game/minigames/ch3/Ch3_Player.h"
#include "game/minigames/ch3/Ch3_StageFruits.h"

namespace game {

void registerCh3Components() {
    Ch3_GameManager::describe();
    Ch3_Bird::describe();
    Ch3_Player::describe();
    Ch3_Dog::describe();
    Ch3_FruitFall::describe();
    Ch3_FruitCtrl::describe();
    Ch3_FruitRemove::describe();
    Ch3_StageFruits::describe();
}

}  // namespace game
