/*
 * Filters each press of button 0 through a chain of early returns, and only a press that nothing
 * else claims reaches GameManager::NotNow. The object pick comes last, after the cheaper state
 * checks.
 */
#include "game/story/WalkingOffTap.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

// The first module that picks something decides: if none of that object's enabled components
// answers touches, the result is false and later modules are not asked.
bool WalkingOffTap::answeredByAnObject(eng::Vec2 screenPoint) const {
    for (auto& m : engine().modules())
        if (eng::SceneObject* hit = m->pickObject(screenPoint)) {
            for (const auto& c : hit->components())
                if (c->isActiveAndEnabled() && c->type() && c->type()->answersObjectTouch) return true;
            return false;
        }
    return false;
}

void WalkingOffTap::frameTick() {
    const eng::Input& in = engine().input();
    if (!in.mouseButtonDown(0) || in.isPointerOverWidget()) return;
    const eng::SceneObject* finder = object().firstChild();
    if (!finder || finder->activeSelf()) return;
    if (const auto& dm = DialogueManager::instance; dm && dm->takesTaps()) return;
    if (answeredByAnObject(in.pointerPosition())) return;
    if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
}

void WalkingOffTap::describe() { eng::ComponentRegistry::instance().component<WalkingOffTap>("WalkingOffTap"); }

}  // namespace game
