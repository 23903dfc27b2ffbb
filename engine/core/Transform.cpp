/*
 * Derives world position, rotation and scale from local values on demand and caches them with the
 * sine and cosine. A local change marks the transform and its subtree stale, and the next world
 * read recomputes up the parent chain as far as needed. World setters convert through the parent
 * and store local values.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}  // namespace

void Transform::invalidateWorld() {
    if (worldStale_) return;  // everything below is stale already
    worldStale_ = true;
    for (auto& child : owner_->children()) child->transform().invalidateWorld();
}

void Transform::refreshWorld() const {
    if (!worldStale_) return;
    const SceneObject* parent = owner_->parent();
    if (!parent) {
        worldPosition_ = localPosition_;
        worldRotation_ = localEuler_.z;
        worldScale_ = localScale_;
    } else {
        const Transform& p = parent->transform();
        // The lines below read the parent's cached fields directly. Refreshing it first also keeps
        // the rule that lets invalidateWorld() stop early at a stale transform.
        p.refreshWorld();
        worldPosition_ = p.toWorld(localPosition_);
        worldRotation_ = localEuler_.z + p.worldRotation_;
        worldScale_ = {p.worldScale_.x * localScale_.x, p.worldScale_.y * localScale_.y,
                       p.worldScale_.z * localScale_.z};
    }
    worldCos_ = std::cos(worldRotation_ * kDegToRad);
    worldSin_ = std::sin(worldRotation_ * kDegToRad);
    worldStale_ = false;
}

// Scales, then turns, then moves: at (10, 0), turned 90 degrees with scale 2, local (1, 0) becomes
// (10, 2).
Vec3 Transform::toWorld(Vec3 local) const {
    refreshWorld();
    const float sx = local.x * worldScale_.x, sy = local.y * worldScale_.y;
    return {worldPosition_.x + worldCos_ * sx - worldSin_ * sy, worldPosition_.y + worldSin_ * sx + worldCos_ * sy,
            worldPosition_.z + local.z * worldScale_.z};
}

Vec3 Transform::toLocal(Vec3 world) const {
    refreshWorld();
    const float dx = world.x - worldPosition_.x, dy = world.y - worldPosition_.y;
    const float rx = worldCos_ * dx + worldSin_ * dy, ry = -worldSin_ * dx + worldCos_ * dy;
    // An axis scaled to zero has no inverse; it yields 0 instead of an infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(rx, worldScale_.x), safeDiv(ry, worldScale_.y), safeDiv(world.z - worldPosition_.z, worldScale_.z)};
}

Vec3 Transform::position() const {
    refreshWorld();
    return worldPosition_;
}

void Transform::setPosition(Vec3 p) {
    SceneObject* parent = owner_->parent();
    setLocalPosition(parent ? parent->transform().toLocal(p) : p);
}

float Transform::rotationZ() const {
    refreshWorld();
    return worldRotation_;
}

void Transform::setRotationZ(float degrees) {
    SceneObject* parent = owner_->parent();
    Vec3 e = localEuler_;
    // World rotation is the sum of the z angles up the chain, so 90 under a parent at 30 stores
    // 60.
    e.z = degrees - (parent ? parent->transform().rotationZ() : 0.0f);
    setLocalEuler(e);
}

Vec3 Transform::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

}  // namespace eng
