// Base of the 3D colliders (boundary markers for cameras). They take part in sphere overlap
// tests only: no bodies, no contacts.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/PhysicsComponent.h"

namespace eng {

class Collider3D : public PhysicsComponent {
public:
    Collider3D() : PhysicsComponent(Kind::Collider3D) {}
    Collider3D(const Collider3D&) = default;

    bool isTrigger = false;
    Vec3 center{};  ///< in the object's local space (scaled with it)

    /// Whether the solid overlaps the sphere (touching counts), in world space now.
    virtual bool overlapsSphere(Vec3 sphereCentre, float radius) const = 0;

protected:
    /// The world position of `center`.
    Vec3 worldCenter() const;
};

}  // namespace eng
