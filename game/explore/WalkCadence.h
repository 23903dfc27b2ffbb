// Keeps a walking figure's feet from sliding: sets its animator's speed from how fast the
// object really moves, so one stride of the walk clip covers the ground it walks over,
// whoever moves it (the path finder, the dog's follower, a scripted walk).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class WalkCadence : public eng::Component {
public:
    /// World units the figure moves during one pass of its walk clip at animator speed 1.
    float strideLength = 1.32f;
    /// Seconds one pass of the walk clip takes at animator speed 1.
    float cycleSeconds = 0.8f;
    /// The animator's speed stays in [minSpeed, maxSpeed]: a crawl still steps, and a dash
    /// never shows a frame for less than about two screen frames.
    float minSpeed = 0.6f;
    float maxSpeed = 3.4f;
    /// Smoothed speed over the ground while walking, world units per second; kept while
    /// the figure stands.
    float groundSpeed = 0;

    /// Animator speed for a ground speed, within the limits.
    float animatorSpeedFor(float unitsPerSecond) const;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void lateTick() override;

private:
    eng::Vec2 last_{};
    float stillSeconds_ = 1;
};

}  // namespace game
