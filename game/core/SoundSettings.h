// The player's sound settings: how loud the music and the effects are, and whether the
// sound is off. Kept in the settings store under keys of their own, which a new game keeps,
// and handed to the audio layer; it rides on the surviving GameManager object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class SoundSettings : public eng::Component {
public:
    /// The first one created; later copies (every scene brings the managers) leave it be.
    static eng::Ref<SoundSettings> instance;
    static constexpr const char* kMusicKey = "SOUND_MUSIC";
    static constexpr const char* kEffectsKey = "SOUND_EFFECTS";
    static constexpr const char* kMutedKey = "SOUND_MUTED";
    /// A level is one of 0, 20, 40, 60, 80 and 100 percent: the five bars of the panel.
    static constexpr int kStep = 20;

    int musicVolume = 100;    ///< percent
    int effectsVolume = 100;  ///< percent
    bool muted = false;

    /// The store keys, for a new game to keep.
    static const std::vector<std::string>& keys();

    /// Each set keeps the value in 0..100 (on a step), writes the store and the audio layer.
    void SetMusicVolume(int percent);
    void SetEffectsVolume(int percent);
    void SetMuted(bool on);
    /// Reads the store (a missing key is full volume, sound on; a value out of range is
    /// brought into it) and hands it to the audio layer.
    void LoadSoundSettings();

    static void describe();

protected:
    void onCreate() override;

private:
    void apply() const;
    void save() const;
};

}  // namespace game
