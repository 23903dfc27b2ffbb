/*
 * Turns a touch on its object into the manager's isCornUncleClicked flag, which Story2_3_Event
 * polls at event 1 to end the search.
 */
#include "game/story/story2/Story2_3_CornCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/story/story2/Story2_3_Manager.h"

namespace game {

void Story2_3_CornCtrl::onCreate() {
    if (eng::SceneObject* m = engine().world().find("Story2-3_Mgr"))
        myManager = eng::refTo(m->getComponent<Story2_3_Manager>());
}

void Story2_3_CornCtrl::beforeFirstFrame() {
    if (eng::SceneObject* p = engine().world().find("Player")) player = p->ref();
    // Replaces whatever value the range field held before, so a different distance has to be set
    // in kRange.
    range = kRange;
}

void Story2_3_CornCtrl::onObjectTouch() {
    if (!player || !myManager) return;
    // The distance ignores z, and exactly 15 still counts. A touch from farther off is dropped
    // without sound or answer.
    if (eng::distance(player->transform().position().xy(), transform().position().xy()) > range) return;
    if (auto& gm = GameManager::instance; gm && gm->_audio) gm->_audio->playOneShot(gm->buttonClick);
    eng::Log::info("옥아재 클릭 성공");
    myManager->isCornUncleClicked = true;
}

void Story2_3_CornCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<Story2_3_CornCtrl>("Story2_3_CornCtrl")
        .field("player", &Story2_3_CornCtrl::player)
        .field("range", &Story2_3_CornCtrl::range)
        .field("myManager", &Story2_3_CornCtrl::myManager);
}

}  // namespace game
