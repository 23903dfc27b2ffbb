#include "game/story/CameraGlide.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace game {

eng::Sequence glideCameraTo(eng::Ref<eng::SceneObject> camera, eng::Vec3 target, float speed) {
    while (camera && eng::roundHalfEven(camera->transform().position().x) != eng::roundHalfEven(target.x)) {
        auto& cam = camera->transform();
        cam.setPosition(eng::moveTowards(cam.position(), target, speed * eng::frameTime()));
        co_await eng::waitSeconds(0.02);
    }
}

}  // namespace game
