/*
 * Gives the body one Box2D polygon for a rectangle, scaled and turned with its object.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

void BoxCollider2D::makeShapes(const ColliderFrame& frame, ShapeList& out) const {
    const float hx = std::abs(size.x * frame.scale.x) * 0.5f;
    const float hy = std::abs(size.y * frame.scale.y) * 0.5f;
    // Half extents are tested, so a side scaled to 0.001 already makes no shape.
    if (hx < kMinExtent || hy < kMinExtent) return;
    const Vec2 centre = placeInBody(frame, offset);
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(hx, hy, {centre.x, centre.y}, frame.angle);
    out.push_back(std::move(box));
}

}  // namespace eng
