// A capsule collider: a `size` box whose short ends are half circles. Vertical capsules are
// size.x wide with round top and bottom; a capsule shorter than it is wide is a circle.
#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    /// Box2D has no capsule: a box for the straight part and a circle at each end.
    void makeShapes(const ColliderFrame& frame, ShapeList& out) const override;
    std::array<float, 6> geometry() const override {
        return {size.x, size.y, offset.x, offset.y, direction == CapsuleDirection2D::Vertical ? 0.0f : 1.0f, 0};
    }
};

}  // namespace eng
