// A 3D sphere marker: `radius` scaled by the largest of the object's three scales.
#pragma once

#include "engine/physics/Collider3D.h"

namespace eng {

class SphereCollider : public Collider3D {
public:
    float radius = 0.5f;

    bool overlapsSphere(Vec3 sphereCentre, float radius) const override;
};

}  // namespace eng
