// The pace of a mover that takes a step and then waits a fixed game time ("move, wait
// 0.02 s"). Moving speed × frame time per step makes such a mover as fast as the frame rate
// lets its waits end: slow at 120 frames a second, quick at 30. A StepPace makes each step
// cover the game time since the mover's previous step instead, at the pace the mover had at
// 60 frames a second, which is what the scenes are tuned to.
#pragma once

namespace eng {

class StepPace {
public:
    /// `waitSeconds`: the game-time wait after each step.
    explicit StepPace(double waitSeconds);

    /// How far this step goes at `speed` (the mover's speed field): the game time since the
    /// previous step (one frame time for the first) at unitsPerSecond(speed). Call it once
    /// per step, inside a sequence or a tick of the running engine.
    float distance(float speed);
    /// Units per second of game time that `speed` stands for: a step of speed / 60 every
    /// ceil(wait × 60) frames, as at 60 frames a second.
    float unitsPerSecond(float speed) const { return speed * share_; }

    /// Frames of 1/60 s that a wait of `seconds` lasts in the engine (at least one).
    static int framesAt60(double seconds);

private:
    float share_;
    double lastStep_ = -1;
};

}  // namespace eng
