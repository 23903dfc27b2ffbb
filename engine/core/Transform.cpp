#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vec3 applyTRS(Vec3 pos, float rotZ, Vec3 scale, Vec3 local) {
    const float sx = local.x * scale.x, sy = local.y * scale.y;
    const float c = std::cos(rotZ * kDegToRad), s = std::sin(rotZ * kDegToRad);
    return {pos.x + c * sx - s * sy, pos.y + s * sx + c * sy, pos.z + local.z * scale.z};
}

Vec3 invertTRS(Vec3 pos, float rotZ, Vec3 scale, Vec3 world) {
    const float dx = world.x - pos.x, dy = world.y - pos.y;
    const float c = std::cos(rotZ * kDegToRad), s = std::sin(rotZ * kDegToRad);
    const float rx = c * dx + s * dy, ry = -s * dx + c * dy;
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(rx, scale.x), safeDiv(ry, scale.y), safeDiv(world.z - pos.z, scale.z)};
}
}  // namespace

Vec3 Transform::toWorld(Vec3 local) const {
    return applyTRS(position(), rotationZ(), lossyScale(), local);
}

Vec3 Transform::toLocal(Vec3 world) const {
    return invertTRS(position(), rotationZ(), lossyScale(), world);
}

Vec3 Transform::position() const {
    SceneObject* parent = owner_->parent();
    if (!parent) return localPosition_;
    return parent->transform().toWorld(localPosition_);
}

void Transform::setPosition(Vec3 p) {
    SceneObject* parent = owner_->parent();
    setLocalPosition(parent ? parent->transform().toLocal(p) : p);
}

float Transform::rotationZ() const {
    SceneObject* parent = owner_->parent();
    return localEuler_.z + (parent ? parent->transform().rotationZ() : 0.0f);
}

void Transform::setRotationZ(float degrees) {
    SceneObject* parent = owner_->parent();
    Vec3 e = localEuler_;
    e.z = degrees - (parent ? parent->transform().rotationZ() : 0.0f);
    setLocalEuler(e);
}

Vec3 Transform::lossyScale() const {
    SceneObject* parent = owner_->parent();
    if (!parent) return localScale_;
    Vec3 ps = parent->transform().lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

}  // namespace eng
