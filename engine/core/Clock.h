// Game time and real time. Only the engine advances the clock; game code reads it.
#pragma once

#include <cstdint>

namespace eng {

/// Frame time = real frame time (capped at 1/3 s) x clock scale. Inside a physics tick
/// the frame time is the fixed step. Sequences wait on `gameTime()` or `realTime()`.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;  ///< physics step, seconds of game time
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    /// Seconds of game time this frame (the fixed step inside a physics tick).
    float frameTime() const { return inPhysics_ ? kFixedStep : frameTime_; }
    /// Seconds of real time this frame, unscaled and uncapped.
    float realFrameTime() const { return realFrameTime_; }
    float scale() const { return scale_; }
    /// 0 stops game time (fades, title cards, result panels), 1 is normal. Negative is taken as 0.
    void setScale(float s) { scale_ = s < 0 ? 0 : s; }
    float fixedStep() const { return kFixedStep; }

    /// Game time since start: the sum of scaled frame times.
    double gameTime() const { return gameTime_; }
    /// Real time since start, the time the game was not in front left out.
    double realTime() const { return realTime_; }
    /// Real time since start with the time the game was not in front: for timeouts outside
    /// the game (a script's waits), never for the game's own waits.
    double wallTime() const { return realTime_ + awayTime_; }
    /// Frames started so far; the first frame is number 1.
    uint64_t frameCount() const { return frame_; }
    bool inPhysicsTick() const { return inPhysics_; }

    // -- driven by the engine's frame --
    void beginFrame(double realDelta);
    /// A frame while the game is not in front: only the wall time moves on.
    void passAway(double realDelta);
    /// Returns how many fixed steps the accumulated game time allows now.
    int takeFixedSteps();
    void setInPhysics(bool on) { inPhysics_ = on; }

private:
    float frameTime_ = 0, realFrameTime_ = 0, scale_ = 1;
    double gameTime_ = 0, realTime_ = 0, accumulator_ = 0, awayTime_ = 0;
    uint64_t frame_ = 0;
    bool inPhysics_ = false;
};

}  // namespace eng
