// A 3D box marker: `size` (before scale) around `center`, turned about z with its object.
#pragma once

#include "engine/physics/Collider3D.h"

namespace eng {

class BoxCollider : public Collider3D {
public:
    Vec3 size{1, 1, 1};

    bool overlapsSphere(Vec3 sphereCentre, float radius) const override;
};

}  // namespace eng
