// Makes an object float up and down (and sway a little): the engine demo's moving sprite.
#pragma once

#include "engine/core/Component.h"

namespace eng {

/// Component "DemoBobber": local position = start + sin(2 pi t / period) x amplitude, with
/// a sway of `swayDegrees` about z, counted in game time.
class DemoBobber : public Component {
public:
    static void registerType();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    Vec2 amplitude_{0, 0.3f};
    float period_ = 2;
    float swayDegrees_ = 0;
    Vec3 start_{};
    double startTime_ = 0;
};

}  // namespace eng
