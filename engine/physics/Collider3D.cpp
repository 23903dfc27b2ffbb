/*
 * Places a collider's centre in the world through its object's transform.
 */
#include "engine/physics/Collider3D.h"

#include "engine/core/SceneObject.h"

namespace eng {

Vec3 Collider3D::worldCenter() const { return object().transform().toWorld(center); }

}  // namespace eng
