/*
 * Prepares the scene after the firefly game: it starts the music, sets the flags Story4_3_Event
 * works with, and changes the icons when progress is written. onSceneCreate and writeProgress run
 * the base class's version first and then add their own part.
 */
#include "game/story/story4/Story4_3_Manager.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"

namespace game {

void Story4_3_Manager::onSceneCreate() {
    Story4_RiverManager::onSceneCreate();
    if (eng::SceneObject* cam = engine().world().find("Main Camera"))
        _audio = eng::refTo(cam->getComponent<eng::AudioSource>());
    // With no "Main Camera" in the scene, a source already set in the field is kept and played.
    if (_audio) _audio->play();
}

void Story4_3_Manager::onSceneStart() {
    // Story4_3_Event clears this in stage 0 before it calls the toggle.
    isRiverOn = true;
    isNextConditionToFire = true;  // the fireflies go round from the start
    startCycle(kStep, true);
}

void Story4_3_Manager::writeProgress() {
    Story4_RiverManager::writeProgress();
    // Needs a GameManager instance by this point; the icons themselves may be missing.
    auto& gm = *GameManager::instance;
    for (eng::Image* icon : {gm.snail.get(), gm.fruit.get(), gm.corn.get()})
        if (icon) icon->setEnabled(false);
    if (gm.Bracelet) gm.Bracelet->setEnabled(true);
}

void Story4_3_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story4_3_Manager>("Story4_3_Manager");
    describeRiver(b);
    b.field("garender", &Story4_3_Manager::garender)
        .field("flower", &Story4_3_Manager::flower)
        .field("isRiverOn", &Story4_3_Manager::isRiverOn)
        .field("namsaeng", &Story4_3_Manager::namsaeng)
        .field("_audio", &Story4_3_Manager::_audio);
}

}  // namespace game
