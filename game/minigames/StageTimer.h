// The one shape of the three stage timers (chapters 0, 2 and 4): asked to start by its
// manager's timerCaller, it loops its clip and drains its fill image from full to empty over
// `time` seconds of game time, then finishes as its game needs. Each timer class keeps its
// own statics (isTimerEnded, and myTime where the game reads it); this base reaches them
// through the accessors below.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "game/minigames/TimedMiniGameManager.h"

namespace game {

class StageTimer : public eng::Component {
public:
    /// Stage length in seconds, set before the first frame whatever the scene holds.
    float time = 0;
    /// The fill image that drains.
    eng::Ref<eng::Image> image;
    eng::AudioClipRef timerOn, timerDone;
    /// The audio source on the timer's object.
    eng::Ref<eng::AudioSource> _audio;

    /// Game time between two steps of the drain.
    static constexpr float kStepSeconds = 0.01f;

protected:
    /// This timer's stage length.
    virtual float stageSeconds() const = 0;
    /// Elapsed game time of the running stage (static or not, as the class has it).
    virtual float& elapsed() = 0;
    /// The class's static isTimerEnded.
    virtual bool& ended() = 0;
    /// The owning manager's static timerCaller.
    virtual bool& requested() = 0;
    /// Clears the flags at each start (and before the first frame).
    virtual void resetFlags();
    /// Loop condition of the drain.
    virtual bool keepDraining() { return elapsed() < time; }
    /// After each wait of the drain.
    virtual void afterStep() {}
    /// What the timer does once the drain has ended.
    virtual eng::Sequence finish() = 0;

    void beforeFirstFrame() override;
    void lateTick() override;
    /// The drained state: fill 0.
    void empty();

    template <class T>
    static eng::TypeBuilder<T>& describeTimerFields(eng::TypeBuilder<T>& b) {
        return b.field("time", &StageTimer::time)
            .field("image", &StageTimer::image)
            .field("timerOn", &StageTimer::timerOn)
            .field("timerDone", &StageTimer::timerDone)
            .field("_audio", &StageTimer::_audio);
    }

private:
    eng::Sequence RunTimer();
};

/// A timer class with its own statics: `Self` declares `isTimerEnded` (static), `myTime`
/// (static or not) and `kStageSeconds`; its manager's request flag is the timerCaller of
/// `TimedMiniGameManager<Chapter>`.
template <class Self, int Chapter>
class StageTimerOf : public StageTimer {
protected:
    float stageSeconds() const override { return Self::kStageSeconds; }
    float& elapsed() override { return static_cast<Self*>(this)->myTime; }
    bool& ended() override { return Self::isTimerEnded; }
    bool& requested() override { return TimedMiniGameManager<Chapter>::timerCaller; }
};

}  // namespace game
