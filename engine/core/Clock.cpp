#include "engine/core/Clock.h"

#include <algorithm>

namespace eng {

void Clock::beginFrame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    ++frame_;
    realFrameTime_ = static_cast<float>(realDelta);
    realTime_ += realDelta;
    frameTime_ = static_cast<float>(std::min<double>(realDelta, kMaxFrameTime)) * scale_;
    gameTime_ += frameTime_;
    accumulator_ += frameTime_;
}

void Clock::passAway(double realDelta) { awayTime_ += std::max(0.0, realDelta); }

int Clock::takeFixedSteps() {
    // A small tolerance keeps 0.02 s of accumulated float time from losing a step.
    int steps = 0;
    while (accumulator_ + 1e-7 >= kFixedStep && steps < 16) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps == 16) accumulator_ = 0;  // catch-up cap: never spiral after a long stall
    return steps;
}

}  // namespace eng
