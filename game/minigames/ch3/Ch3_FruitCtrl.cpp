#include "game/minigames/ch3/Ch3_FruitCtrl.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/StepPace.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/ch3/Ch3_GameManager.h"

namespace game {

void Ch3_FruitCtrl::beforeFirstFrame() {
    const float a = transform().rotationZ() * 3.14159265f / 180.0f;
    const eng::Vec2 up(-std::sin(a), std::cos(a));
    // One push for the next physics step, as strong as at 60 frames a second whatever the
    // frame rate (speed × this frame's time pushed softer on a faster screen).
    if (auto* body = object().getComponent<eng::Rigidbody2D>())
        body->addForce(up * (-static_cast<float>(speed) * eng::kTunedFrameTime));
    Ch3_GameManager::isfall = true;
}

void Ch3_FruitCtrl::describe() {
    eng::ComponentRegistry::instance().component<Ch3_FruitCtrl>("Ch3_FruitCtrl").field("speed", &Ch3_FruitCtrl::speed);
}

}  // namespace game
