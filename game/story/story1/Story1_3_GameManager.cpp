/*
 * Connects the scene manager to its "A*" object and audio source, clears the event count and both
 * snail flags at scene start, and takes two further steps after the closing fade begins.
 */
#include "game/story/story1/Story1_3_GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"

namespace game {

void Story1_3_GameManager::onSceneCreate() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
}

void Story1_3_GameManager::onSceneStart() {
    _audio = refTo(object().getComponent<eng::AudioSource>());
    eventCnt = 0;
    snailTouched = false;
    snailArrow = false;
}

void Story1_3_GameManager::afterChain() {
    // The chain starts the closing fade at the last event and counts one past it.
    if (eventCnt != eventCount() + 1) return;
    // The two steps need two calls. With an eventCount() of 3, the call at count 4 puts the arrow
    // out, the next sets the count to 5, and later calls then stop at the check above.
    if (!arrowPutOut_) {
        ArrowCtrl();
        arrowPutOut_ = true;
    } else {
        eventCnt = eventCount() + 2;
    }
}

void Story1_3_GameManager::ArrowCtrl() {
    // This snailArrow is GameManager's scene object, not the bool of the same name in this class.
    if (GameManager::instance && GameManager::instance->snailArrow) GameManager::instance->snailArrow->setActive(false);
}

void Story1_3_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story1_3_GameManager>("Story1_3_GameManager");
    describeShared(b);
    b.field("snailTouched", &Story1_3_GameManager::snailTouched)
        .field("snailArrow", &Story1_3_GameManager::snailArrow)
        .field("oorong", &Story1_3_GameManager::oorong)
        .field("objectGain", &Story1_3_GameManager::objectGain)
        .field("objectTouch", &Story1_3_GameManager::objectTouch)
        .field("_audio", &Story1_3_GameManager::_audio);
}

}  // namespace game
