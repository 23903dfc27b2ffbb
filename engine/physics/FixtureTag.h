// What the physics world hangs on every Box2D fixture it makes: which collider the
// fixture belongs to, on which layer, moving with which object's body.
#pragma once

#include <cstdint>

namespace eng {

class Collider2D;
class SceneObject;

struct FixtureTag {
    Collider2D* collider = nullptr;
    uint64_t serial = 0;                ///< the collider's serial
    SceneObject* bodyObject = nullptr;  ///< object of its Rigidbody2D, or its own for a static collider
    int layer = 0;                      ///< its object's layer when the fixture was made
};

}  // namespace eng
