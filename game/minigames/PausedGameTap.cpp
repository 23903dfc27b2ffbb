/*
 * Checks in each frame for a new press of button 0 while the clock is stopped, and answers it
 * through NotNow. Presses over a widget are left to that widget.
 */
#include "game/minigames/PausedGameTap.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"

namespace game {

void PausedGameTap::frameTick() {
    const eng::Input& in = engine().input();
    if (engine().clock().scale() > 0 || !in.mouseButtonDown(0) || in.isPointerOverWidget()) return;
    if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
}

void PausedGameTap::describe() { eng::ComponentRegistry::instance().component<PausedGameTap>("PausedGameTap"); }

}  // namespace game
