/*
 * Binds the AudioSource on its own object for the one-shot clips and registers the fields by name.
 */
#include "game/story/story0/Story0_SoundManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

// This replaces whatever _audio held before. The prologue's scripts test it before playing a clip,
// so they stay silent without a source.
void Story0_SoundManager::beforeFirstFrame() { _audio = refTo(object().getComponent<eng::AudioSource>()); }

void Story0_SoundManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Story0_SoundManager>("Story0_SoundManager")
        .field("bird1", &Story0_SoundManager::bird1)
        .field("bird2", &Story0_SoundManager::bird2)
        .field("_audio", &Story0_SoundManager::_audio)
        .field("carArrive", &Story0_SoundManager::carArrive)
        .field("carDepart", &Story0_SoundManager::carDepart)
        .field("objectGain", &Story0_SoundManager::objectGain)
        .field("walk", &Story0_SoundManager::walk);
}

}  // namespace game
