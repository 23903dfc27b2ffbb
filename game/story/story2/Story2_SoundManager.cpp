/*
 * Switches the two ambient sources together and plays event clips through a third reference, the
 * AudioSource on the manager's own object.
 */
#include "game/story/story2/Story2_SoundManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

// Replaces whatever _audio the scene file gave; without an AudioSource on this object, playOnce
// does nothing.
void Story2_SoundManager::beforeFirstFrame() { _audio = refTo(object().getComponent<eng::AudioSource>()); }

void Story2_SoundManager::playAmbient(bool stop) {
    for (auto* source : {cicada.get(), bug.get()}) {
        // Either source may be unset, and the other one is still switched.
        if (!source) continue;
        if (stop) {
            source->stop();
        } else {
            source->setLoop(true);
            source->play();
        }
    }
}

void Story2_SoundManager::playOnce(const eng::AudioClipRef& clip) {
    if (_audio) _audio->playOneShot(clip);
}

void Story2_SoundManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Story2_SoundManager>("Story2_SoundManager")
        .field("bug", &Story2_SoundManager::bug)
        .field("cicada", &Story2_SoundManager::cicada)
        .field("_audio", &Story2_SoundManager::_audio)
        .field("objectTouched", &Story2_SoundManager::objectTouched)
        .field("objectGain", &Story2_SoundManager::objectGain);
}

}  // namespace game
