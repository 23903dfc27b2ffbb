/*
 * Gives the running round's light the lit sprite and size in every late tick, and never sets one
 * back, which is why earlier lights stay on.
 */
#include "game/minigames/ch4/Ch4_StageLight.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/ch4/Ch4_GameManager.h"

namespace game {

void Ch4_StageLight::lateTick() {
    const int k = Ch4_GameManager::currentRound;
    // Round 5 follows the last stage and would index past the four lights.
    if (k < 1 || k > 4) return;
    const auto& light = myRenderer[static_cast<size_t>(k - 1)];
    if (!light) return;
    if (auto* img = light->getComponent<eng::Image>()) img->setSprite(mySprite[1]);
    if (auto* rt = light->getComponent<eng::RectTransform>()) rt->setSizeDelta(v2);
}

void Ch4_StageLight::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch4_StageLight>("Ch4_StageLight")
        .field("myRenderer", &Ch4_StageLight::myRenderer)
        .field("mySprite", &Ch4_StageLight::mySprite)
        .field("v2", &Ch4_StageLight::v2);
}

}  // namespace game
