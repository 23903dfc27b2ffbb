#include "engine/physics/Physics.h"

namespace eng {
void registerPhysicsComponents() {}
void installPhysics(Engine&) {}
}  // namespace eng
