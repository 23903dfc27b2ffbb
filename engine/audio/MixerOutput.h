// The sound device through SDL2_mixer: clips are loaded whole (music-length clips too) and
// each sound plays on a mixer channel. A "voice" names one started sound, so that stopping
// an old voice never stops whatever has since taken over its channel.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

class AudioClip;

class MixerOutput {
public:
    using Voice = uint64_t;  ///< 0 = nothing is playing

    /// Opens the default sound device; nullptr with `why` when there is none.
    static std::unique_ptr<MixerOutput> open(std::string& why);
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;

    /// Starts `clip`; `loop` repeats it until stopped. 0 when it cannot play (logged).
    Voice play(const AudioClip& clip, float volume, bool loop);
    void stop(Voice v);
    void pause(Voice v);
    void resume(Voice v);
    void setVolume(Voice v, float volume);
    /// The voice still has its channel and sounds (or is paused).
    bool sounding(Voice v) const;
    /// Holds every sound (the game went away) / lets them go on; a voice the game paused
    /// itself stays paused.
    void holdAll();
    void releaseAll();
    /// A looping voice ends after `seconds` more; a negative value lets it loop again.
    void endAfter(Voice v, double seconds);

    /// Decoded clips are kept for the next play up to about this many bytes; past that the
    /// ones played least recently and not playing now are freed.
    static constexpr size_t kMaxChunkBytes = 64u << 20;
    void setChunkBudget(size_t bytes) { budget_ = bytes; }
    /// Bytes of decoded sound held.
    size_t chunkBytes() const;

private:
    MixerOutput() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    bool playing(const Mix_Chunk* c) const;
    void trim(const Mix_Chunk* keep);
    int channelOf(Voice v) const;  // -1 when the voice's channel has moved on

    struct Loaded {
        Mix_Chunk* chunk = nullptr;  // nullptr for a file that cannot be decoded
        uint64_t lastPlay = 0;
    };
    std::map<std::string, Loaded> chunks_;  // by file path
    uint64_t plays_ = 0;
    size_t budget_ = kMaxChunkBytes;
    std::vector<Voice> owner_;      // the voice on each channel
    std::vector<bool> gamePaused_;  // channels the game paused itself
    bool held_ = false;
    Voice next_ = 1;
};

}  // namespace eng
