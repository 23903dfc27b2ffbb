/*
 * Stages the car's arrival and departure through the hooks of the shared scene manager: a fade
 * starts ahead of each event after the first, and its dark point hides the change of objects.
 */
#include "game/story/story5/Story5_1_Manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace game {

void Story5_1_Manager::beforeSwitchingOn(int index) {
    if (index >= 1 && index < eventCount()) startSequence(FadeInAndOut(2, false), "FadeInAndOut");
}

void Story5_1_Manager::atDarkPoint() {
    // Dark points met at another event count change nothing.
    if (eventCnt != 1) return;
    for (auto& o : objects)
        if (o) o->setActive(true);
}

void Story5_1_Manager::beforeClosingFade() {
    if (eng::SceneObject* car = engine().world().find("Car"))
        if (auto* audio = car->getComponent<eng::AudioSource>()) audio->play();
}

void Story5_1_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story5_1_Manager>("Story5_1_Manager");
    describeShared(b);
    b.field("objects", &Story5_1_Manager::objects);
}

}  // namespace game
