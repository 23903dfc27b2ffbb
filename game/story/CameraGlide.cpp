/*
 * Glides a scene object towards a point in small timed steps; only x decides the end, so y and z
 * may still be short of the target.
 */
#include "game/story/CameraGlide.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepPace.h"

namespace game {

eng::Sequence glideCameraTo(eng::Ref<eng::SceneObject> camera, eng::Vec3 target, float speed) {
    constexpr double kStep = 0.02;
    eng::StepPace pace(kStep);
    // The reference is tested again after each wait, as the object may have gone meanwhile. For
    // target x 7.6, which rounds to 8, a glide from the left ends once x reaches 7.5.
    while (camera && eng::roundHalfEven(camera->transform().position().x) != eng::roundHalfEven(target.x)) {
        auto& cam = camera->transform();
        cam.setPosition(eng::moveTowards(cam.position(), target, pace.distance(speed)));
        co_await eng::waitSeconds(kStep);
    }
}

}  // namespace game
