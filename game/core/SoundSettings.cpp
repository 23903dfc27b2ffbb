/*
 * Keeps the music level, the effects level and the mute flag in step between the settings store
 * and the audio module. A setter changes one value, then save() writes all three keys and ends in
 * apply(), which passes the three on to the audio module together. Loading runs the other way,
 * from the store through the same rounding into apply(), and writes nothing back. The first
 * component created becomes the shared instance and loads.
 */
#include "game/core/SoundSettings.h"

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace game {

eng::Ref<SoundSettings> SoundSettings::instance;

namespace {
// Into 0..100, on the nearest step (a hand-edited store may hold anything).
int level(int percent) {
    const int clamped = std::clamp(percent, 0, 100);
    // Adding half a step before the integer division rounds to the nearest step, halves upwards:
    // 49 gives 59 / 20 = 2, so 40, while 50 gives 60 / 20 = 3, so 60.
    return (clamped + SoundSettings::kStep / 2) / SoundSettings::kStep * SoundSettings::kStep;
}
}  // namespace

const std::vector<std::string>& SoundSettings::keys() {
    static const std::vector<std::string> k{kMusicKey, kEffectsKey, kMutedKey};
    return k;
}

void SoundSettings::onCreate() {
    if (instance) return;  // a later copy, on an object that is about to go
    instance = ref<SoundSettings>();
    LoadSoundSettings();
}

void SoundSettings::LoadSoundSettings() {
    auto& s = engine().store();
    musicVolume = level(s.get(kMusicKey, 100));
    effectsVolume = level(s.get(kEffectsKey, 100));
    muted = s.get(kMutedKey, 0) != 0;
    apply();
}

void SoundSettings::SetMusicVolume(int percent) {
    musicVolume = level(percent);
    save();
}

void SoundSettings::SetEffectsVolume(int percent) {
    effectsVolume = level(percent);
    save();
}

void SoundSettings::SetMuted(bool on) {
    muted = on;
    save();
}

void SoundSettings::save() const {
    auto& s = engine().store();
    s.set(kMusicKey, musicVolume);
    s.set(kEffectsKey, effectsVolume);
    s.set(kMutedKey, muted ? 1 : 0);
    apply();
}

void SoundSettings::apply() const {
    // Without an audio module the values are still kept and stored.
    if (auto* audio = engine().module<eng::AudioModule>())
        audio->setVolumes(
            {static_cast<float>(musicVolume) / 100.0f, static_cast<float>(effectsVolume) / 100.0f, muted});
}

void SoundSettings::describe() {
    eng::ComponentRegistry::instance()
        .component<SoundSettings>("SoundSettings")
        .staticField("instance", &instance)
        .field("musicVolume", &SoundSettings::musicVolume)
        .field("effectsVolume", &SoundSettings::effectsVolume)
        .field("muted", &SoundSettings::muted)
        .method("LoadSoundSettings", &SoundSettings::LoadSoundSettings);
}

}  // namespace game
