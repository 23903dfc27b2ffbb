/*
 * Polls the turtle game's static stage number and rewinds the car's clip when it differs from the
 * last one seen; starting from -1 makes the first tick count as a change.
 */
#include "game/minigames/ch0/Ch3_CarMover.h"

#include "game/minigames/ch0/Ch0_GameManager.h"

namespace game {

void Ch3_CarMover::beforeFirstFrame() {
    carAnim = eng::refTo(object().getComponent<eng::Animation>());
    stageChecker = -1;
}

void Ch3_CarMover::frameTick() {
    if (Ch0_GameManager::nowStage == stageChecker) return;
    stageChecker = Ch0_GameManager::nowStage;
    if (carAnim) carAnim->rewind(kClip);
}

void Ch3_CarMover::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch3_CarMover>("Ch3_CarMover");
    b.field("stageChecker", &Ch3_CarMover::stageChecker);
}

}  // namespace game
