#include "game/explore/WalkCadence.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {
// Movers step every other frame or so; the speed is smoothed over about this long.
constexpr float kSmoothingSeconds = 0.25f;
// Movers step at least every few frames; this long without a step is standing, and the
// pace is kept for the next walk.
constexpr float kStandingSeconds = 0.1f;
}  // namespace

float WalkCadence::animatorSpeedFor(float unitsPerSecond) const {
    if (strideLength <= 0 || cycleSeconds <= 0) return 1;
    const float natural = strideLength / cycleSeconds;
    return std::clamp(unitsPerSecond / natural, minSpeed, maxSpeed);
}

void WalkCadence::beforeFirstFrame() { last_ = transform().position().xy(); }

void WalkCadence::lateTick() {
    const float dt = eng::frameTime();
    const eng::Vec2 now = transform().position().xy();
    if (dt <= 0) {
        last_ = now;
        return;
    }
    const eng::Vec2 d = now - last_;
    last_ = now;
    const float moved = std::sqrt(d.x * d.x + d.y * d.y);
    const bool wasStanding = stillSeconds_ >= kStandingSeconds;
    stillSeconds_ += dt;
    if (moved <= 0) return;
    // Speed over the time since the last step: movers that step every other frame
    // measure evenly; the first step after standing counts from this frame only.
    const float elapsed = wasStanding ? dt : stillSeconds_;
    stillSeconds_ = 0;
    const float k = std::min(1.0f, elapsed / kSmoothingSeconds);
    groundSpeed += (moved / elapsed - groundSpeed) * k;
    if (auto* animator = object().getComponent<eng::Animator>()) animator->speed = animatorSpeedFor(groundSpeed);
}

void WalkCadence::describe() {
    eng::ComponentRegistry::instance()
        .component<WalkCadence>("WalkCadence")
        .field("strideLength", &WalkCadence::strideLength)
        .field("cycleSeconds", &WalkCadence::cycleSeconds)
        .field("minSpeed", &WalkCadence::minSpeed)
        .field("maxSpeed", &WalkCadence::maxSpeed)
        .field("groundSpeed", &WalkCadence::groundSpeed);
}

}  // namespace game
