// Entry points of the physics layer (Box2D): bodies, colliders, layers, contacts, queries.
#pragma once

namespace eng {

class Engine;

/// Registers the physics component types. Safe to call more than once.
void registerPhysicsComponents();
/// Adds the physics module to the engine.
void installPhysics(Engine& engine);

}  // namespace eng
