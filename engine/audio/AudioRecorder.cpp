/*
 * Keeps the sound events in the order they came and writes each as one log line. record() builds
 * the line and then stores the event; plays() counts starts by scanning the stored events, so
 * clear() also resets its counts.
 */
#include "engine/audio/AudioRecorder.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace eng {

const char* AudioRecorder::kindName(SoundEvent::Kind k) {
    switch (k) {
        case SoundEvent::Kind::Play:
            return "play";
        case SoundEvent::Kind::OneShot:
            return "one-shot";
        case SoundEvent::Kind::Stop:
            return "stop";
        case SoundEvent::Kind::Pause:
            return "pause";
        case SoundEvent::Kind::Resume:
            return "resume";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind is left out.
    return "?";
}

namespace {
// Only where the player's settings make a sound quieter than the game plays it.
std::string heardNote(const SoundEvent& e) {
    const bool started = e.kind == SoundEvent::Kind::Play || e.kind == SoundEvent::Kind::OneShot;
    // The margin of 1e-4 keeps float rounding from adding a note: volume 0.5 heard at 0.25 gives
    // "(heard at 25 %)", heard at 0.5 gives nothing.
    if (!started || e.heard >= e.volume - 1e-4f) return {};
    char b[48];
    std::snprintf(b, sizeof b, " (heard at %.0f %%)", static_cast<double>(e.heard) * 100.0);
    return b;
}
}  // namespace

void AudioRecorder::record(SoundEvent e) {
    char at[32];
    std::snprintf(at, sizeof at, "%.2f", e.gameTime);
    Log::info(std::string("sound: ") + kindName(e.kind) + " " + e.clip + " on " + e.object + " at " + at +
              (e.kind == SoundEvent::Kind::Play && e.loop ? " (looping)" : "") + heardNote(e));
    // The move comes last because the log line above still reads the event's strings.
    events_.push_back(std::move(e));
}

int AudioRecorder::plays(const std::string& clip) const {
    int n = 0;
    for (const SoundEvent& e : events_)
        if (e.clip == clip && (e.kind == SoundEvent::Kind::Play || e.kind == SoundEvent::Kind::OneShot)) ++n;
    return n;
}

}  // namespace eng
