// Every sound the game starts or stops, with the game time: written to the engine log
// ("sound: play footstep on Player at 1.23") and kept for tests and scripts.
#pragma once

#include <string>
#include <vector>

namespace eng {

struct SoundEvent {
    enum class Kind { Play, OneShot, Stop, Pause, Resume };
    Kind kind = Kind::Play;
    std::string clip;
    std::string object;  ///< name of the sound's scene object
    double gameTime = 0;
    float volume = 1;  ///< as the game plays it
    float heard = 1;   ///< after the player's sound settings (music, effects, sound off)
    bool loop = false;
};

class AudioRecorder {
public:
    void record(SoundEvent e);
    const std::vector<SoundEvent>& events() const { return events_; }
    /// How many times `clip` was started, one-shots included.
    int plays(const std::string& clip) const;
    void clear() { events_.clear(); }

    static const char* kindName(SoundEvent::Kind k);

private:
    std::vector<SoundEvent> events_;
};

}  // namespace eng
