/*
 * Fetches the path finder and the sound manager by object name on creation, then reapplies both
 * figures' drawing order every late tick.
 */
#include "game/story/story2/Story2_FieldManager.h"

#include "engine/core/Engine.h"

namespace game {

void Story2_FieldManager::onSceneCreate() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
    if (eng::SceneObject* s = engine().world().find("Ch2_SoundMgr"))
        soundMgr = eng::refTo(s->getComponent<Story2_SoundManager>());
}

void Story2_FieldManager::afterLateTick() {
    for (const auto& m : structs) SetSortingOrder(m);
}

}  // namespace game
