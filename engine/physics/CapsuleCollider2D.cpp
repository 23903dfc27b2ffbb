/*
 * Builds a capsule from a box and two circles, or from a single circle when no straight part is
 * left.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

void CapsuleCollider2D::makeShapes(const ColliderFrame& frame, ShapeList& out) const {
    const float w = std::abs(size.x * frame.scale.x), h = std::abs(size.y * frame.scale.y);
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? w : h) * 0.5f;
    // Half the length between the circle centres; the clamp keeps it at 0 when the capsule is
    // shorter than it is wide.
    const float halfStraight = std::max(0.0f, (vertical ? h : w) * 0.5f - radius);
    if (radius < kMinExtent) return;

    // The ends, in the object's local space before scale: along y for vertical capsules.
    const float sx = std::abs(frame.scale.x) < 1e-12f ? 1.0f : frame.scale.x;
    // Dividing by the scale cancels placeInBody's multiplication. With size {1, 3} and scale {1,
    // 2}, halfStraight is 2.5 and endLocal.y is 1.25, which is placed 2.5 from the centre.
    const float sy = std::abs(frame.scale.y) < 1e-12f ? 1.0f : frame.scale.y;
    const Vec2 endLocal = vertical ? Vec2{0, halfStraight / sy} : Vec2{halfStraight / sx, 0};
    auto addCircle = [&](Vec2 localCentre) {
        const Vec2 c = placeInBody(frame, localCentre);
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = radius;
        circle->m_p.Set(c.x, c.y);
        out.push_back(std::move(circle));
    };
    if (halfStraight < kMinExtent) {
        addCircle(offset);
        return;
    }
    const Vec2 centre = placeInBody(frame, offset);
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(vertical ? radius : halfStraight, vertical ? halfStraight : radius, {centre.x, centre.y},
                  frame.angle);
    out.push_back(std::move(box));
    addCircle(offset + endLocal);
    addCircle(offset - endLocal);
}

}  // namespace eng
