/*
 * Drives a hint with two states, shown and at rest. Each lateTick compares condition() with
 * showing and calls start or stop on a change; while shown, it advances time_ and lets place draw
 * that moment. start records the rest position and scale, place computes every offset from those
 * records, and stop writes them back, so the movement cannot add up over time.
 */
#include "game/story/WaitingTarget.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool WaitingTarget::condition() const {
    // A set waitWhileActive overrides the flag entirely; since the whole hierarchy counts,
    // switching off a parent ends the hint too.
    if (waitWhileActive) return waitWhileActive->activeInHierarchy();
    return waiting;
}

namespace {
// Widgets are placed by their anchored position (their Transform follows the layout).
eng::Vec2 placeOf(eng::SceneObject& o) {
    if (auto* rt = o.getComponent<eng::RectTransform>()) return rt->anchoredPosition();
    return o.transform().localPosition().xy();
}
void setPlace(eng::SceneObject& o, eng::Vec2 p) {
    if (auto* rt = o.getComponent<eng::RectTransform>()) return rt->setAnchoredPosition(p);
    o.transform().setLocalPosition({p.x, p.y, o.transform().localPosition().z});
}
}  // namespace

bool WaitingTarget::targetPressable() const {
    const eng::Button* b = target ? target->getComponent<eng::Button>() : nullptr;
    // A target without a Button, such as a world object, counts as pressable.
    return !b || b->isActiveAndEnabled();
}

void WaitingTarget::lateTick() {
    const bool wanted = condition();
    if (wanted && !showing) start();
    if (!wanted && showing) stop();
    if (!showing) return;
    time_ += engine().clock().realFrameTime();
    place(time_);
}

void WaitingTarget::start() {
    showing = true;
    // At time 0 the cosine terms give no offset, so the movement begins at rest without a jump.
    time_ = 0;
    if (arrow) arrowRest_ = placeOf(*arrow);
    if (target) targetRest_ = target->transform().localScale();
}

void WaitingTarget::stop() {
    // onDisable calls this even when no hint is shown; without the check, the arrow would be moved
    // to a default or outdated rest position.
    if (!showing) return;
    showing = false;
    if (arrow) setPlace(*arrow, arrowRest_);
    if (target) target->transform().setLocalScale(targetRest_);
}

void WaitingTarget::place(double t) {
    constexpr double kTau = 6.283185307179586;
    if (arrow && bobSeconds > 0) {
        // The arrow's picture points down; it bobs towards where it points, ...
        const double turn = arrow->transform().localEuler().z * kTau / 360;
        // A turn of 0 gives (0, -1), straight down; 90 degrees gives (1, 0).
        const eng::Vec2 towards(static_cast<float>(std::sin(turn)), static_cast<float>(-std::cos(turn)));
        // ... out and back with a soft landing at the near end.
        const float k = static_cast<float>(bobDistance * 0.5 * (1 - std::cos(kTau * t / bobSeconds)));
        // With the defaults, k is 0 at t = 0, 18 at 0.4 s and 0 again at 0.8 s.
        setPlace(*arrow, arrowRest_ + towards * k);
    }
    if (target && pulseSeconds > 0) {
        // An unpressable target gets factor 1 and returns to its rest scale while the arrow keeps
        // bobbing. By default the peak is 1.08, at 0.6 s.
        const float grow = targetPressable()
                               ? 1 + static_cast<float>(pulseScale * 0.5 * (1 - std::cos(kTau * t / pulseSeconds)))
                               : 1.0f;
        target->transform().setLocalScale({targetRest_.x * grow, targetRest_.y * grow, targetRest_.z});
    }
}

void WaitingTarget::describe() {
    eng::ComponentRegistry::instance()
        .component<WaitingTarget>("WaitingTarget")
        .field("target", &WaitingTarget::target)
        .field("arrow", &WaitingTarget::arrow)
        .field("waitWhileActive", &WaitingTarget::waitWhileActive)
        .field("waiting", &WaitingTarget::waiting)
        .field("bobDistance", &WaitingTarget::bobDistance)
        .field("pulseScale", &WaitingTarget::pulseScale)
        .field("bobSeconds", &WaitingTarget::bobSeconds)
        .field("pulseSeconds", &WaitingTarget::pulseSeconds)
        .field("showing", &WaitingTarget::showing);
}

}  // namespace game
