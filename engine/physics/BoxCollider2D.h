// A rectangle collider: `size` (before scale) centred on `offset`, turned with its object.
#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    void makeShapes(const ColliderFrame& frame, ShapeList& out) const override;
    std::array<float, 6> geometry() const override { return {size.x, size.y, offset.x, offset.y, 0, 0}; }
};

}  // namespace eng
