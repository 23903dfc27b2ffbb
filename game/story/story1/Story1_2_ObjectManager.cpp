/*
 * Turns a touch on the stones into a sound and a flag on the scene's manager; Story1_2_Event polls
 * that flag to move on.
 */
#include "game/story/story1/Story1_2_ObjectManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/story/story1/Story1_2_GameManager.h"

namespace game {

void Story1_2_ObjectManager::beforeFirstFrame() {
    auto& world = engine().world();
    playerTr = eng::refTo(world.find("Player"));
    range = 15;
    if (eng::SceneObject* m = world.find("Story1-2Mgr")) manager = refTo(m->getComponent<Story1_2_GameManager>());
    // A source already assigned is kept; the object's own one is only the fallback.
    if (!_audio) _audio = refTo(object().getComponent<eng::AudioSource>());
}

void Story1_2_ObjectManager::onObjectTouch() {
    if (_audio) _audio->playOneShot(objectTouch);
    // The flag is only ever raised here, so repeated touches just play the sound again.
    if (manager) manager->isBridgeTouched = true;
}

void Story1_2_ObjectManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Story1_2_ObjectManager>("Story1_2_ObjectManager")
        .field("playerTr", &Story1_2_ObjectManager::playerTr)
        .field("range", &Story1_2_ObjectManager::range)
        .field("manager", &Story1_2_ObjectManager::manager)
        .field("_audio", &Story1_2_ObjectManager::_audio)
        .field("objectTouch", &Story1_2_ObjectManager::objectTouch);
}

}  // namespace game
