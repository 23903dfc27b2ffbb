// A circle collider: `radius` (scaled by the larger of the object's x and y scale).
#pragma once

#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void makeShapes(const ColliderFrame& frame, ShapeList& out) const override;
    std::array<float, 6> geometry() const override { return {radius, offset.x, offset.y, 0, 0, 0}; }
};

}  // namespace eng
