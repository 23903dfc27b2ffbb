// What the game waits for moves: while its condition holds, the hint arrow bobs towards
// the thing to press and that thing gently pulses, so a child who cannot read the
// instruction still sees what to do. Both rest exactly where they were when it stops.
// The condition is `waitWhileActive` being active (a hint arrow that a scene switches
// on and off), else the `waiting` flag that a scene script sets.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game {

class WaitingTarget : public eng::Component {
public:
    /// The thing to press: a button or a world object; its scale pulses.
    eng::Ref<eng::SceneObject> target;
    /// The arrow that points at it, bobbing along the way it points (its own "down").
    eng::Ref<eng::SceneObject> arrow;
    /// While set, this object's being active is the condition.
    eng::Ref<eng::SceneObject> waitWhileActive;
    /// The condition when `waitWhileActive` is not set.
    bool waiting = false;
    /// How far the arrow bobs (canvas units for widgets, world units for objects) and how
    /// much bigger the target grows at the top of a pulse.
    float bobDistance = 18;
    float pulseScale = 0.08f;
    /// Seconds of one bob and one pulse (real time: they keep going while the game pauses).
    float bobSeconds = 0.8f;
    float pulseSeconds = 1.2f;

    /// Read-only: true while the hint moves (the arrow bobs; the target pulses whenever it
    /// can be pressed: a button that is switched off rests).
    bool showing = false;

    static void describe();

protected:
    void lateTick() override;
    void onDisable() override { stop(); }

private:
    bool condition() const;
    bool targetPressable() const;
    void start();
    void stop();
    void place(double t);

    double time_ = 0;
    eng::Vec2 arrowRest_{};
    eng::Vec3 targetRest_{1, 1, 1};
};

}  // namespace game
