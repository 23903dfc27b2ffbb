/*
 * Counts each load that touches the child as a catch in the game manager's statics, and once per
 * frame turns that count into the next stage or the win. Clearing isfall with the catch lets the
 * dog bark again.
 */
#include "game/minigames/ch3/Ch3_Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/minigames/ch3/Ch3_GameManager.h"

namespace game {
namespace {
using GM = Ch3_GameManager;
}

void Ch3_Player::onCreate() { playerTr = object().ref(); }

void Ch3_Player::catchLoad(const eng::Collision& c) {
    if ((c.otherTag != "FRUIT" && c.otherTag != "NAMSAENG") || !c.other) return;
    if (auto* audio = object().getComponent<eng::AudioSource>()) audio->playOneShot(catchFruit);
    engine().world().destroy(*c.other);
    // The turtle raises perStage too, so stage 2 can be passed with three fruits and the turtle.
    if (c.otherTag == "NAMSAENG")
        GM::isNamsaengInBasket = true;
    else
        fruitCount += 1;
    GM::perStage += 1;
    GM::isfall = false;
}

void Ch3_Player::frameTick() {
    // Resetting perStage along with the stage makes each stage count from zero.
    if (GM::nowStage == 1 && GM::perStage >= 3) {
        GM::nowStage = 2;
        fruitCount = GM::perStage = 0;
    } else if (GM::nowStage == 2 && GM::perStage >= 4) {
        GM::nowStage = 3;
        fruitCount = GM::perStage = 0;
    } else if (GM::nowStage == 3 && GM::perStage >= 5) {
        GM::isClear = GM::Won;
        GM::nowStage = 4;
    }
}

void Ch3_Player::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch3_Player>("Ch3_Player")
        .field("fruitCount", &Ch3_Player::fruitCount)
        .field("catchFruit", &Ch3_Player::catchFruit);
}

}  // namespace game
