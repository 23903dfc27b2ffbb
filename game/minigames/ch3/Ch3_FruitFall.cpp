/*
 * Draws the load under the bird, choosing fruit or turtle once at the start and hiding it when
 * `Ch3_Bird::isBarked` is set. The falling object is a separate copy made by the bird.
 */
#include "game/minigames/ch3/Ch3_FruitFall.h"

#include "engine/core/Registry.h"
#include "game/minigames/ch3/Ch3_Bird.h"
#include "game/minigames/ch3/Ch3_GameManager.h"

namespace game {
namespace {
using GM = Ch3_GameManager;
}

void Ch3_FruitFall::beforeFirstFrame() {
    if (!myRenderer) myRenderer = refTo(object().getComponent<eng::SpriteRenderer>());
    // Kept before the turtle's 0.6 scale replaces it, so `onDisable` can put it back. Without
    // `scaleKept_`, disabling before the first frame would write the default scale of 1.
    scale_ = transform().localScale();
    scaleKept_ = true;
    const bool turtle = GM::isNamsaeng && GM::nowStage == 2 && GM::perStage == 1;
    const size_t pick = turtle ? 1 : 0;
    if (myRenderer && pick < sprites.size()) myRenderer->setSprite(sprites[pick]);
    if (turtle) transform().setLocalScale({0.6f, 0.6f, scale_.z});
}

void Ch3_FruitFall::frameTick() {
    if (Ch3_Bird::isBarked && myRenderer) myRenderer->setEnabled(false);
}

void Ch3_FruitFall::onDisable() {
    if (scaleKept_) transform().setLocalScale(scale_);
}

void Ch3_FruitFall::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch3_FruitFall>("Ch3_FruitFall")
        .field("sprites", &Ch3_FruitFall::sprites)
        .field("myRenderer", &Ch3_FruitFall::myRenderer);
}

}  // namespace game
