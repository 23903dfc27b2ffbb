/*
 * Tests a box against a sphere by turning the sphere's centre into the box's axes and measuring to
 * the nearest point of the box.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {

bool BoxCollider::overlapsSphere(Vec3 sphereCentre, float radius) const {
    const Transform& t = object().transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 half{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f,
                    std::abs(size.z * scale.z) * 0.5f};
    // The sphere's centre in the box's own axes (objects only turn about z).
    const Vec3 d = sphereCentre - worldCenter();
    // The minus sign undoes the object's turn.
    const float a = -t.rotationZ() * 3.14159265358979f / 180.0f;
    const Vec3 local{std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y, d.z};
    // A centre inside the box clamps to itself, so the distance is 0.
    const Vec3 nearest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                       std::clamp(local.z, -half.z, half.z)};
    return (local - nearest).sqrMagnitude() <= radius * radius;
}

}  // namespace eng
