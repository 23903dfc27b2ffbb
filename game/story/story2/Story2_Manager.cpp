/*
 * Ties the fades of "Story2-1" to its story: the switch to event 1 starts a fade as its own
 * sequence, and the corn uncle is hidden at its dark point.
 */
#include "game/story/story2/Story2_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace game {

void Story2_Manager::onSceneCreate() {
    // The base step has to run as well, since it sets aStar and soundMgr.
    Story2_FieldManager::onSceneCreate();
    isMoleClicked = false;
}

void Story2_Manager::beforeSwitchingOn(int index) {
    if (index == 1 && engine().scenes().activeSceneName() == "Story2-1")
        startSequence(FadeInAndOut(2, false), "FadeInAndOut");
}

void Story2_Manager::atDarkPoint() {
    if (cornUncle) cornUncle->setActive(false);
}

void Story2_Manager::Fader() {
    // The event count keeps fades after the first event from opening the diary again.
    if (eventCnt == 0 && engine().scenes().activeSceneName() == "Story2-1")
        if (auto& gm = GameManager::instance; gm && gm->diaryView) gm->diaryView->setActive(true);
}

void Story2_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story2_Manager>("Story2_Manager");
    describeField(b);
    b.field("isMoleClicked", &Story2_Manager::isMoleClicked).field("cornUncle", &Story2_Manager::cornUncle);
}

}  // namespace game
