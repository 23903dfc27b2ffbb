/*
 * Places cameras in the late tick, through three components that work independently of each other.
 * FollowCam picks between two sets of rules keyed by scene name: with no collider near the target
 * it blends towards a wanted position, otherwise it jumps to a fixed framing. Both rule functions
 * depend on their arguments alone, and an empty result leaves the camera where it is. SMOOTHCAM
 * copies the target's position plus an offset, while Cam waits until its target passes a point on
 * the screen and then jumps ahead of it.
 */
#include "game/explore/FollowCam.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"

namespace game {

void FollowCam::beforeFirstFrame() { offset_ = {width, height, 0}; }

std::optional<eng::Vec3> FollowCam::wantedPosition(const std::string& scene, eng::Vec3 t) {
    if (scene == "Story5-1") return std::nullopt;
    if (scene == "Story1-1") return eng::Vec3(t.x, t.y + 4.8f, -10);
    // At the hut the child stands low in the yard: the camera looks up at the hut and its tree.
    if (scene == "Story3-2" || scene == "Story3-3" || scene == "Story3-4") return eng::Vec3(t.x, t.y + 4, -10);
    return eng::Vec3(t.x, t.y, -10);
}

// The first matching scene rule wins. Some rules keep the camera's own x and follow the target
// only in y.
std::optional<eng::Vec2> FollowCam::framingNearMarker(const std::string& s, eng::Vec3 cam, eng::Vec3 t, float damping) {
    if (s == "Story1-1" || s == "Story1-2") return eng::Vec2(cam.x, t.y + 4.8f);
    if (s == "Story2-1" || s == "Story2-2" || s == "Story2-3" || s == "TestingScene") {
        // With damping 1, a target at x = -73.5 gives -74.5, which is past -74, so x is pinned to
        // -28.7; between the two limits x follows the target. In y the margin is a fixed 30, so y
        // is pinned from -2.5 down and from 26 up.
        float x = t.x - damping <= -74 ? -28.7f : t.x + damping >= 84.2f ? 39.5f : t.x;
        float y = t.y - 30 <= -32.5f ? -7.8f : t.y + 30 >= 56 ? 30.4f : t.y;
        return eng::Vec2(x, y);
    }
    if (s == "Story4-1" || s == "Story4-2" || s == "Story4-3") return eng::Vec2(cam.x, t.y);
    if (s == "Story3-1" || s == "Story3-2") {
        bool ruled = true;
        float x = t.x;
        if (t.x - damping <= -80)
            x = -27;
        else if (t.x + damping >= 79)
            x = 27;
        else
            ruled = false;
        // The lift of 12.7 applies only where x was pinned, and the lower limit then tests the
        // lifted value: a pinned target at y = -50 gives -37.3, and with damping 1 that is -38.3,
        // so y becomes -8.8.
        float y = ruled ? t.y + 12.7f : t.y;
        if (y - damping <= -38) y = -8.8f;
        return eng::Vec2(x, y);
    }
    return std::nullopt;
}

void FollowCam::lateTick() {
    if (!target) return;
    const std::string& scene = engine().scenes().activeSceneName();
    const eng::Vec3 t = target->transform().position();
    const eng::Vec3 cam = transform().position();
    // damping serves twice: as the radius of this search and as the margin in the framing rules.
    const bool markerNear = !eng::Physics3D::overlapSphere(t, damping).empty();
    if (!markerNear) {
        // The blend starts from the wanted position and leans back to the current one: a frame of
        // 0.02 s gives a share of 0.06 for the old place.
        if (auto wanted = wantedPosition(scene, t))
            transform().setPosition(eng::slerp(*wanted, cam, 3 * eng::frameTime()));
        return;
    }
    if (auto xy = framingNearMarker(scene, cam, t, damping)) transform().setPosition(eng::Vec3(xy->x, xy->y, cam.z));
}

void SMOOTHCAM::beforeFirstFrame() {
    // A target set beforehand is kept; the tag is looked up only when there is none.
    if (!m_Target)
        if (auto* p = engine().world().findWithTag("Player")) m_Target = p->ref();
}

void SMOOTHCAM::lateTick() {
    if (!m_Target) return;
    const eng::Vec3 t = m_Target->transform().position();
    transform().setPosition(eng::Vec3(t.x + m_XOffset, t.y + m_YOffset, transform().position().z));
}

void Cam::beforeFirstFrame() { cam = eng::refTo(object().getComponent<eng::Camera>()); }

void Cam::lateTick() {
    if (!target || !cam) return;
    const eng::Vec3 t = target->transform().position();
    // The jump leaves the target 12.7 units left of the camera's centre, at a fixed height.
    if (cam->worldToScreen(t).x > 470) transform().setPosition(eng::Vec3(t.x + 12.7f, 1.2f, -10));
}

void FollowCam::describe() {
    eng::ComponentRegistry::instance()
        .component<FollowCam>("FollowCam")
        .field("target", &FollowCam::target)
        .field("damping", &FollowCam::damping)
        .field("height", &FollowCam::height)
        .field("width", &FollowCam::width);
}
void SMOOTHCAM::describe() {
    eng::ComponentRegistry::instance()
        .component<SMOOTHCAM>("SMOOTHCAM")
        .field("m_Target", &SMOOTHCAM::m_Target)
        .field("m_XOffset", &SMOOTHCAM::m_XOffset)
        .field("m_YOffset", &SMOOTHCAM::m_YOffset)
        .field("m_DampTime", &SMOOTHCAM::m_DampTime);
}
void Cam::describe() {
    eng::ComponentRegistry::instance().component<Cam>("Cam").field("target", &Cam::target).field("cam", &Cam::cam);
}

}  // namespace game
