/*
 * Finds 3D colliders around a sphere by testing every listed physics component in turn, with no
 * Box2D world involved. Hits keep the order of that list, so they need no sorting.
 */
#include "engine/physics/Physics3D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider3D.h"

namespace eng {

std::vector<Collider3D*> Physics3D::overlapSphere(Vec3 centre, float radius, LayerMask mask) {
    std::vector<Collider3D*> hits;
    if (!(radius >= 0)) {
        Log::error("physics: sphere overlap with radius " + std::to_string(radius) + ": the radius must be 0 or more");
        return hits;
    }
    for (PhysicsComponent* pc : PhysicsComponent::all()) {
        // The kind test comes first because it is what makes the cast below valid.
        if (pc->kind() != PhysicsComponent::Kind::Collider3D || !pc->takesPart()) continue;
        auto* c = static_cast<Collider3D*>(pc);
        if (mask.contains(c->object().layer()) && c->overlapsSphere(centre, radius)) hits.push_back(c);
    }
    return hits;
}

}  // namespace eng
