// The story camera: trails the child closely and, near a scene's boundary markers, keeps
// to the scene's framing rules.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

class FollowCam : public eng::Component {
public:
    eng::Ref<eng::SceneObject> target;
    float damping = 1;
    float height = 0, width = 0;

    /// Where the camera goes near a marker in `scene` (x, y), or nothing when that scene
    /// has no framing rule. `camera` is the camera's current position.
    static std::optional<eng::Vec2> framingNearMarker(const std::string& scene, eng::Vec3 camera, eng::Vec3 target,
                                                      float damping);
    /// Where the camera wants to be when no marker is near (nothing: it stays).
    static std::optional<eng::Vec3> wantedPosition(const std::string& scene, eng::Vec3 target);

    static void describe();

protected:
    void beforeFirstFrame() override;
    void lateTick() override;

private:
    eng::Vec3 offset_{};  // kept from the old framing settings; nothing reads it
};

class SMOOTHCAM : public eng::Component {
public:
    eng::Ref<eng::SceneObject> m_Target;
    float m_XOffset = 0, m_YOffset = 0;
    float m_DampTime = 10;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void lateTick() override;
};

class Cam : public eng::Component {
public:
    eng::Ref<eng::SceneObject> target;
    /// The camera on this object, taken before the first frame.
    eng::Ref<eng::Camera> cam;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void lateTick() override;
};

}  // namespace game
