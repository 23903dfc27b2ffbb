// A direct touch mover for practice scenes: walks straight to the touched point, through
// obstacles, without path finding.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PlayerCtrl : public eng::Component {
public:
    static bool walkable;
    eng::Vec2 touchOrigin{};
    eng::Vec2 touchSave{};
    eng::Vec3 playerRot{};
    float moveSpeed = 10;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void physicsTick() override;
};

}  // namespace game
