// The pace of a mover that takes a step and then waits a fixed time ("move, wait 0.02 s").
// A wait ends in the first frame that reaches its end, so such a mover takes as many steps
// as the frame rate lets its waits end: a step of speed × frame time goes slow at 144 frames
// a second and quick at 30, and a fixed step (a fade's alpha) runs at a pace of its own at
// each rate. A StepPace makes each step cover the time since the mover's previous step
// instead, at the pace the mover had at 60 frames a second, which is what the scenes are
// tuned to: at 60 frames a second every step is what it was.
#pragma once

namespace eng {

/// The frame time the game's movers and pushes are tuned at (60 frames a second).
inline constexpr float kTunedFrameTime = 1.0f / 60.0f;

class StepPace {
public:
    /// Which time the mover's waits count: game time (`waitSeconds`) or real time
    /// (`waitRealSeconds`, for fades while the game clock stands).
    enum class Time { Game, Real };

    /// `waitSeconds`: the wait after each step.
    explicit StepPace(double waitSeconds, Time time = Time::Game);

    /// How many of the mover's steps at 60 frames a second the time since its previous step
    /// stands for: 1 for each step at 60 frames a second, about 0.6 at 144, 1 at 30 for a
    /// wait of 0.02 s. The first step counts as one (at the clock's scale for game time).
    /// Call it once per step, inside a sequence or a tick of the running engine; a mover that
    /// stepped a fixed amount steps that amount × steps().
    float steps();
    /// The frame time this step stands for, for a mover that stepped `speed × frame time`
    /// each time its wait ended: steps() × 1/60 s. Call once per step, in place of steps().
    float frameTime() { return steps() * kTunedFrameTime; }
    /// How far this step goes at `speed`: speed × frameTime(). Call once per step.
    float distance(float speed) { return speed * frameTime(); }
    /// Units per second of time that `speed` stands for: a step of speed / 60 every
    /// framesAt60(wait) frames, as at 60 frames a second.
    float unitsPerSecond(float speed) const { return speed * kTunedFrameTime / static_cast<float>(period_); }

    /// Frames of 1/60 s that a wait of `seconds` lasts in the engine (at least one).
    static int framesAt60(double seconds);

private:
    double now() const;

    double period_;  ///< seconds between steps at 60 frames a second
    Time time_;
    double lastStep_ = -1;
};

}  // namespace eng
