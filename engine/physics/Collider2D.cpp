/*
 * Finds the body a collider moves with, passes point and bounds queries to the active physics
 * world, and places local points in a body's frame.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!hasObject()) return nullptr;
    // The search starts at the collider's own object, so a body there wins over one on a parent.
    for (SceneObject* o = &object(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody2D>()) return rb;
    return nullptr;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    PhysicsWorld2D* world = PhysicsModule::activeWorld();
    return world && world->contains(*this, worldPoint);
}

std::optional<Bounds2D> Collider2D::bounds() const {
    PhysicsWorld2D* world = PhysicsModule::activeWorld();
    return world ? world->boundsOf(*this) : std::nullopt;
}

Vec2 Collider2D::placeInBody(const ColliderFrame& frame, Vec2 localPoint) {
    // Scale comes before the turn: {1, 0} with scale {2, 1} and a quarter turn lands at {0, 2}.
    const Vec2 scaled{localPoint.x * frame.scale.x, localPoint.y * frame.scale.y};
    const float c = std::cos(frame.angle), s = std::sin(frame.angle);
    return {frame.position.x + c * scaled.x - s * scaled.y, frame.position.y + s * scaled.x + c * scaled.y};
}

}  // namespace eng
