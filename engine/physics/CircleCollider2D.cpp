/*
 * Gives the body one Box2D circle, which stays round under uneven scale.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

void CircleCollider2D::makeShapes(const ColliderFrame& frame, ShapeList& out) const {
    // Scale {2, -3} with radius 0.5 gives 1.5; std::abs keeps mirrored objects from a negative
    // radius.
    const float r = std::abs(radius) * std::max(std::abs(frame.scale.x), std::abs(frame.scale.y));
    if (r < kMinExtent) return;
    const Vec2 centre = placeInBody(frame, offset);
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = r;
    circle->m_p.Set(centre.x, centre.y);
    out.push_back(std::move(circle));
}

}  // namespace eng
