/*
 * Holds the state that the scene's event script and the flocks share. Each chased flock lowers
 * birdsNum, and the script's watcher ends the chase when it falls below 1.
 */
#include "game/story/story3/Story3_1_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
constexpr int kManagerLayer = 16;
}

void Story3_1_Manager::onSceneCreate() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
}

void Story3_1_Manager::onSceneStart() {
    // Set again at scene start, so a count from the scene file has no effect: two chases take it
    // from 2 to 0.
    birdsNum = 2;
    object().setLayer(kManagerLayer);
}

void Story3_1_Manager::Fader() {
    // Later fades come with a higher eventCnt and leave the diary closed.
    if (eventCnt != 0 || engine().scenes().activeSceneName() != "Story3-1") return;
    eng::Log::info("일기장 출력");
    if (auto& gm = GameManager::instance; gm && gm->diaryView) gm->diaryView->setActive(true);
}

void Story3_1_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_1_Manager>("Story3_1_Manager");
    describeShared(b);
    b.field("birdsNum", &Story3_1_Manager::birdsNum)
        .field("arrow1", &Story3_1_Manager::arrow1)
        .field("arrow2", &Story3_1_Manager::arrow2)
        .field("cameraTr", &Story3_1_Manager::cameraTr)
        .field("cameraDestination", &Story3_1_Manager::cameraDestination);
}

}  // namespace game
