/*
 * Starts the scene at event 0 with the "A*" object looked up by name, and in the after-save hook
 * puts out the fruit arrow that stage 0 of Story3_4_Event switched on.
 */
#include "game/story/story3/Story3_4_Manager.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

namespace game {

void Story3_4_Manager::onSceneStart() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
    eventCnt = 0;
}

void Story3_4_Manager::afterSave() {
    if (auto& gm = GameManager::instance; gm && gm->fruitArrow) gm->fruitArrow->setActive(false);
}

void Story3_4_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_4_Manager>("Story3_4_Manager");
    describeShared(b);
    b.field("soundMgr", &Story3_4_Manager::soundMgr);
}

}  // namespace game
