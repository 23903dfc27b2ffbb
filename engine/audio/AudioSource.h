// AudioSource: plays a clip from a scene object (music, ambience, a looping timer tick)
// and one-shot clips on top of it (footsteps, clicks). Sounds run in real time: pausing
// the game (clock scale 0) does not stop them; only the game does. A source that is
// switched off stops its sounds; one with playOnAwake starts its clip whenever it comes on.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;   ///< 0 .. 1; may be changed while playing
    bool loop = false;  ///< may be changed while playing: switching it off ends the sound after the current pass
    bool playOnAwake = true;
    bool mute = false;  ///< a muted source still plays, silently
    float pitch = 1;    ///< speeds up the clip's time; the mixer plays at the normal pitch

    AudioSource() = default;
    /// Copies the settings, not what is playing.
    AudioSource(const AudioSource& o);

    /// Plays `clip` from its start (again, if it was playing).
    void play();
    /// Stops the clip and every one-shot of this source.
    void stop();
    void pause();
    void unPause();
    /// The clip is sounding: started, not paused, and looping or not yet at its end.
    bool isPlaying() const;
    /// Plays `c` once on top of whatever plays, at `volume` × `volumeScale`.
    void playOneShot(const AudioClipRef& c, float volumeScale = 1);
    void setClip(AudioClipRef c) { clip = std::move(c); }
    void setLoop(bool on);
    /// Seconds into the clip (0 when not playing).
    double time() const;

    // Bound operations for buttons and animation events.
    void playOneShotOp(std::string clipName);

protected:
    void onEnable() override;
    void onDisable() override;
    void lateTick() override;

private:
    struct OneShot {
        AudioModule::Voice voice = 0;
        double endsAt = 0;  // real time
    };
    AudioModule* audio() const;
    double now() const;
    double played() const;  // clip seconds of the current play, pauses left out
    void syncLoop() const;
    float effectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }
    bool mayPlay(const char* what) const;

    std::shared_ptr<const AudioClip> playing_;  // the clip of the current play
    bool started_ = false;
    bool paused_ = false;
    double startedAt_ = 0;  // real time, moved on by pauses
    double pausedAt_ = 0;
    mutable double endsAt_ = 0;  // clip seconds at which the current play ends (not looping)
    mutable bool appliedLoop_ = false;
    AudioModule::Voice voice_ = 0;
    float pushedVolume_ = 1;
    std::vector<OneShot> oneShots_;
};

}  // namespace eng
