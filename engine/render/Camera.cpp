/*
 * Converts between logical screen points and world points, and finds the camera that does it for
 * the open scene. Camera::view() copies position and size into a CameraView, which does the
 * arithmetic by itself. Camera::main() answers from a memo shared by the whole process and falls
 * back to search() when that no longer holds.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace eng {

// With size 5 and height 1080 this is 10 / 1080, about 0.0093 units.
float CameraView::unitsPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(screenHeight); }

Vec3 CameraView::screenToWorld(Vec2 p) const {
    const float u = unitsPerPixel();
    // Offsets are taken from the frame's centre; y is subtracted because screen y grows downwards
    // and world y upwards.
    return {position.x + (p.x - static_cast<float>(screenWidth) * 0.5f) * u,
            position.y - (p.y - static_cast<float>(screenHeight) * 0.5f) * u, position.z};
}

Vec2 CameraView::worldToScreen(Vec3 w) const {
    const float u = unitsPerPixel();
    // A size of zero would divide by zero below, so every point lands on the centre.
    if (u == 0.0f) return {static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f};
    return {static_cast<float>(screenWidth) * 0.5f + (w.x - position.x) / u,
            static_cast<float>(screenHeight) * 0.5f - (w.y - position.y) / u};
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.orthographicSize = orthographicSize_;
    return v;
}

namespace {
// The last search's answer, good for the rest of the frame while the tree does not change.
struct MainCameraMemo {
    const World* world = nullptr;
    uint64_t frame = 0;
    uint64_t structure = 0;
    // Weak, so the memo neither keeps a destroyed camera alive nor leaves a dangling pointer.
    std::weak_ptr<Component> camera;
};
MainCameraMemo gMainCamera;
}  // namespace

Camera* Camera::main() {
    if (!Engine::exists()) return nullptr;
    Engine& engine = Engine::current();
    World& world = engine.world();
    MainCameraMemo& memo = gMainCamera;
    if (memo.world == &world && memo.frame == engine.clock().frameCount() &&
        memo.structure == world.structureVersion()) {
        // A camera switched off since the last search is not returned. An empty memo fails here
        // too, so a scene without a camera is searched at each call.
        if (auto c = memo.camera.lock(); c && c->isActiveAndEnabled()) return static_cast<Camera*>(c.get());
    }
    Camera* found = search(world);
    memo = {&world, engine.clock().frameCount(), world.structureVersion(),
            found ? std::weak_ptr<Component>(found->shared_from_this()) : std::weak_ptr<Component>()};
    return found;
}

Camera* Camera::search(World& world) {
    auto activeCamera = [](SceneObject* o) -> Camera* {
        if (!o) return nullptr;
        for (Camera* c : o->getComponents<Camera>())
            if (c->isActiveAndEnabled()) return c;
        return nullptr;
    };
    // The name wins over the tag, and an object whose cameras are all inactive is passed over.
    if (Camera* c = activeCamera(world.find("Main Camera"))) return c;
    for (SceneObject* o : world.findAllWithTag("MainCamera"))
        if (Camera* c = activeCamera(o)) return c;
    return nullptr;
}

void Camera::registerType() {
    ComponentRegistry::instance()
        .component<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize_)
        .field("backgroundColor", &Camera::backgroundColor_)
        .validate([](const Camera& c) {
            return c.orthographicSize_ > 0 ? std::string() : std::string("orthographicSize must be above 0");
        });
}

}  // namespace eng
