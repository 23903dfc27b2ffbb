/*
 * Copies the catch count into the picture's fill every frame while its own stage runs.
 */
#include "game/minigames/ch3/Ch3_StageFruits.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/minigames/ch3/Ch3_GameManager.h"

namespace game {
namespace {
using GM = Ch3_GameManager;
}

void Ch3_StageFruits::frameTick() {
    // The casts keep the fraction: 2 catches of 3 fill about 0.67, where integer division would
    // give 0.
    if (image && thisNum == GM::nowStage && maxStageNum > 0)
        image->setFillAmount(static_cast<float>(GM::perStage) / static_cast<float>(maxStageNum));
    // perStage restarts at zero with the next stage, so a finished picture is held full here.
    if (image && thisNum < GM::nowStage) image->setFillAmount(1);
    if (GM::isClear == GM::Lost || GM::isClear == GM::Won) object().setActive(false);
}

void Ch3_StageFruits::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch3_StageFruits>("Ch3_StageFruits")
        .field("thisNum", &Ch3_StageFruits::thisNum)
        .field("maxStageNum", &Ch3_StageFruits::maxStageNum)
        .field("image", &Ch3_StageFruits::image);
}

}  // namespace game
