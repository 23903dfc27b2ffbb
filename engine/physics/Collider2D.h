// Base of the 2D colliders: trigger flag, offset, friction and bounciness, and the shapes a
// collider gives its Box2D body. Sizes scale with the object's lossy scale.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsComponent.h"

class b2Shape;

namespace eng {

class Rigidbody2D;

/// Where a collider's object sits in the frame of the body it belongs to.
struct ColliderFrame {
    Vec2 position{};
    float angle = 0;   ///< radians
    Vec2 scale{1, 1};  ///< the object's lossy scale
};

using ShapeList = std::vector<std::unique_ptr<b2Shape>>;

/// World-space bounding box.
struct Bounds2D {
    Vec2 min, max;
    Vec2 centre() const { return (min + max) * 0.5f; }
};

/// A collider belongs to the nearest Rigidbody2D on its object or above it; without one it
/// is a static collider that follows its transform. Switching the object off, disabling
/// the collider or destroying it takes it out of the world (the other side gets its exit).
class Collider2D : public PhysicsComponent {
public:
    Collider2D() : PhysicsComponent(Kind::Collider2D) {}
    Collider2D(const Collider2D&) = default;

    bool isTrigger = false;  ///< touches others without pushing; trigger hooks instead of contact hooks
    Vec2 offset{};           ///< centre in the object's local space (scaled with it)
    float friction = 0.4f;
    float bounciness = 0;
    /// Which collider a press goes to where several are under it: a higher priority first,
    /// then the topmost drawn. A touch area made bigger than its picture (the child's) steps
    /// back with -1, so that the things around it keep their taps.
    int touchPriority = 0;

    /// The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether a world point lies inside (false when the collider takes no part).
    bool overlapPoint(Vec2 worldPoint) const;
    /// World bounds of its shapes, when it takes part.
    std::optional<Bounds2D> bounds() const;

    /// Its Box2D shapes, in the body's frame. None when the scaled size is too small.
    virtual void makeShapes(const ColliderFrame& frame, ShapeList& out) const = 0;
    /// The values that decide its shapes (a change rebuilds them).
    virtual std::array<float, 6> geometry() const = 0;

    /// Sizes below this (world units) make no shape: Box2D cannot use them.
    static constexpr float kMinExtent = 1e-3f;

protected:
    /// A point of the object's local space in the body's frame.
    static Vec2 placeInBody(const ColliderFrame& frame, Vec2 localPoint);
};

}  // namespace eng
