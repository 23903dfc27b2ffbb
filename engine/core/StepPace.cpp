#include "engine/core/StepPace.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

StepPace::StepPace(double waitSeconds) : share_(1.0f / static_cast<float>(framesAt60(waitSeconds))) {}

int StepPace::framesAt60(double seconds) {
    // A wait ends in the first frame whose game time reaches its end (the engine allows 1e-9).
    const int n = static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
    return n < 1 ? 1 : n;
}

float StepPace::distance(float speed) {
    const Clock& clock = Engine::current().clock();
    const double now = clock.gameTime();
    const double covered = lastStep_ < 0 ? clock.frameTime() : now - lastStep_;
    lastStep_ = now;
    return unitsPerSecond(speed) * static_cast<float>(covered);
}

}  // namespace eng
