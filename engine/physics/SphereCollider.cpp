/*
 * Tests a world-space sphere against this collider by comparing squared distances, which avoids a
 * square root; spheres that just touch count as overlapping.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace eng {

bool SphereCollider::overlapsSphere(Vec3 sphereCentre, float otherRadius) const {
    const Vec3 s = object().transform().lossyScale();
    // Radius 0.5 under scale (1, -3, 2) gives 0.5 × 3 = 1.5.
    const float r = std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    const float reach = r + otherRadius;
    return (sphereCentre - worldCenter()).sqrMagnitude() <= reach * reach;
}

}  // namespace eng
