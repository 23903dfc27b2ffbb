#include "engine/core/StepPace.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

StepPace::StepPace(double waitSeconds, Time time)
    : period_(framesAt60(waitSeconds) * static_cast<double>(kTunedFrameTime)), time_(time) {}

int StepPace::framesAt60(double seconds) {
    // A wait ends in the first frame whose time reaches its end (the engine allows 1e-9).
    const int n = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
    return n < 1 ? 1 : n;
}

double StepPace::now() const {
    const Clock& clock = Engine::current().clock();
    return time_ == Time::Game ? clock.gameTime() : clock.realTime();
}

float StepPace::steps() {
    const double t = now();
    const bool first = lastStep_ < 0;
    const double covered = first ? 0 : t - lastStep_;
    lastStep_ = t;
    if (first) return time_ == Time::Game ? Engine::current().clock().scale() : 1.0f;
    return static_cast<float>(covered / period_);
}

}  // namespace eng
