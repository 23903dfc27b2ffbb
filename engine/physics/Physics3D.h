// The 3D query the cameras need: which 3D colliders overlap a sphere.
#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace eng {

class Collider3D;

class Physics3D {
public:
    /// 3D colliders that take part (enabled, on switched-on objects in the scene) and touch
    /// or overlap the sphere, in the order they were made. Works without the physics layer.
    static std::vector<Collider3D*> overlapSphere(Vec3 centre, float radius, LayerMask mask = LayerMask{~0u});
};

}  // namespace eng
