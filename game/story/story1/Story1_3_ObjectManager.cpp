/*
 * Keeps its object wobbling from the first frame and turns an accepted touch into the snailTouched
 * flag of the scene manager, which it finds by name.
 */
#include "game/story/story1/Story1_3_ObjectManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/story/story1/Story1_3_GameManager.h"

namespace game {

void Story1_3_ObjectManager::beforeFirstFrame() {
    if (eng::SceneObject* m = engine().world().find("Story1-3_Mgr"))
        myManager = refTo(m->getComponent<Story1_3_GameManager>());
    startSequence(Moving(), "Moving");
}

// Each pass adds 0.001 and takes it off again 0.02 s later, relative to the current position, so
// other code can move the object without the wobble pulling it back.
eng::Sequence Story1_3_ObjectManager::Moving() {
    const double step = 0.02;
    co_await eng::waitSeconds(step);
    while (true) {
        transform().setPosition(transform().position() + eng::Vec3(0, 0.001f, 0));
        co_await eng::waitSeconds(step);
        transform().setPosition(transform().position() - eng::Vec3(0, 0.001f, 0));
        co_await eng::waitSeconds(step);
    }
}

void Story1_3_ObjectManager::onObjectTouch() {
    eng::SceneObject* child = engine().world().find("Player (1)");
    if (!child || !myManager) return;
    const float d = eng::distance(transform().position().xy(), child->transform().position().xy());
    // Distance ignores z, and exactly 15 still counts. The active aStar object stands for
    // permission to walk, so a touch at event 1 before walking is on gets the NotNow() answer too.
    if (d <= kRange && myManager->eventCnt == 1 && myManager->aStar && myManager->aStar->activeSelf())
        myManager->snailTouched = true;
    else if (GameManager::instance)
        GameManager::instance->NotNow();  // not yet, or too far: a gentle answer
}

void Story1_3_ObjectManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Story1_3_ObjectManager>("Story1_3_ObjectManager")
        .field("myManager", &Story1_3_ObjectManager::myManager);
}

}  // namespace game
