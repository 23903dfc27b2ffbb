/*
 * Resets the scene's progress on creation and keeps the path finder "A*" for Story1_2_Event, which
 * switches it on and off.
 */
#include "game/story/story1/Story1_2_GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace game {

void Story1_2_GameManager::onSceneCreate() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
    eventCnt = 0;
    isBridgeTouched = false;
}

void Story1_2_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story1_2_GameManager>("Story1_2_GameManager");
    describeShared(b);
    b.field("isBridgeTouched", &Story1_2_GameManager::isBridgeTouched);
}

}  // namespace game
