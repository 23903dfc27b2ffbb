/*
 * Moves an object on a sine wave around the place where it stood before its first frame, with a
 * cosine sway about z. Each tick works from the stored start and the elapsed game time, so errors
 * do not add up.
 */
#include "engine/render/DemoBobber.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace eng {

void DemoBobber::beforeFirstFrame() {
    start_ = transform().localPosition();
    startTime_ = engine().clock().gameTime();
}

void DemoBobber::frameTick() {
    // Also keeps the divisions by the period below from dividing by zero.
    if (period_ <= 0) return;
    const double t = engine().clock().gameTime() - startTime_;
    const float wave = static_cast<float>(std::sin(2.0 * 3.14159265358979 * t / period_));
    transform().setLocalPosition({start_.x + amplitude_.x * wave, start_.y + amplitude_.y * wave, start_.z});
    Vec3 e = transform().localEuler();
    // A quarter period apart from the movement: the sway peaks at mid-travel and is zero at the
    // ends.
    e.z = swayDegrees_ * static_cast<float>(std::cos(2.0 * 3.14159265358979 * t / period_));
    transform().setLocalEuler(e);
}

void DemoBobber::registerType() {
    ComponentRegistry::instance()
        .component<DemoBobber>("DemoBobber")
        .field("amplitude", &DemoBobber::amplitude_)
        .field("period", &DemoBobber::period_)
        .field("swayDegrees", &DemoBobber::swayDegrees_);
}

}  // namespace eng
