/*
 * A touch on the object loads the mini-game loader scene, unless the pointer is over a widget:
 * that press belongs to the widget.
 */
#include "game/flow/UIManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"

namespace game {

void UIManager::onObjectTouch() {
    if (engine().input().isPointerOverWidget()) return;
    engine().scenes().loadScene("GameSceneLoader");
}

void UIManager::describe() { eng::ComponentRegistry::instance().component<UIManager>("UIManager"); }

}  // namespace game
