// The audio layer: the recorder that notes every sound (always) and, when a sound device
// opened, the mixer that plays them. Headless runs and machines without a device only
// record, so tests hear nothing and still see every sound.
#pragma once

#include <map>
#include <set>
#include <string>

#include <memory>
#include <string>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/EngineModule.h"

namespace eng {

class AudioClip;
class Engine;

/// How loud the two kinds of sound are, 0 to 1: music (the clips that
/// assets/project/audio.json lists under "music") and effects (every other clip). `muted`
/// silences both; a silenced sound still plays, so the game hears no difference.
struct SoundVolumes {
    float music = 1;
    float effects = 1;
    bool muted = false;
};

class AudioModule : public EngineModule {
public:
    using Voice = MixerOutput::Voice;

    /// `openDevice` false: record only.
    AudioModule(Engine& engine, bool openDevice);
    ~AudioModule() override;
    const char* moduleName() const override { return "audio"; }
    /// Every sound holds while the game is not in front and goes on when it comes back.
    void inFrontChanged(bool inFront) override;
    /// Sounds are held because the game is not in front.
    bool held() const { return held_; }

    /// The player's volumes; every sound playing follows at once.
    void setVolumes(const SoundVolumes& v);
    const SoundVolumes& volumes() const { return volumes_; }
    bool isMusic(const std::string& clip) const { return musicClips_.count(clip) > 0; }
    /// What is heard of `clip` played at `volume`, after the player's volumes.
    float heard(const std::string& clip, float volume) const;

    AudioRecorder& recorder() { return recorder_; }
    bool hasDevice() const { return output_ != nullptr; }

    /// Starts a sound for the scene object named `who`; noted as a play or a one-shot.
    Voice start(const AudioClip& clip, const std::string& who, float volume, bool loop, bool oneShot);
    /// Notes a stop, pause or resume of `clip` for `who` (and carries it out on the device).
    void stop(Voice v, const std::string& clip, const std::string& who);
    void pause(Voice v, const std::string& clip, const std::string& who);
    void resume(Voice v, const std::string& clip, const std::string& who);
    /// Device-only changes, not noted.
    void silence(Voice v);
    void setVolume(Voice v, float volume);
    void endAfter(Voice v, double seconds);

private:
    void note(SoundEvent::Kind kind, const std::string& clip, const std::string& who, float volume, bool loop);

    Engine& engine_;
    AudioRecorder recorder_;
    void readMusicList();

    std::unique_ptr<MixerOutput> output_;
    bool held_ = false;
    SoundVolumes volumes_;
    std::set<std::string> musicClips_;
    struct Sounding {
        std::string clip;
        float volume = 1;  // as the game plays it
    };
    std::map<Voice, Sounding> voices_;  // on the device, for a change of volumes
};

}  // namespace eng
