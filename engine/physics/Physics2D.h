// Game-facing 2D physics queries and settings: circle and point overlaps against layer
// masks, gravity, and which layers collide.
#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

/// Every call syncs the world with the scene first, so it sees objects moved, switched or
/// made this frame, also before the first physics step of a scene. Triggers are found too.
/// Without the physics layer the queries find nothing. Results are in the order the
/// colliders were made (for a scene file, the order of the file).
class Physics2D {
public:
    static LayerMask allLayers() { return LayerMask{~0u}; }

    /// The first collider that overlaps the circle, or nullptr. Touching without overlap does
    /// not count. A negative radius is an error (logged) and finds nothing.
    static Collider2D* overlapCircle(Vec2 centre, float radius, LayerMask mask = allLayers());
    static std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, LayerMask mask = allLayers());
    /// Colliders containing the point.
    static Collider2D* overlapPoint(Vec2 point, LayerMask mask = allLayers());
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, LayerMask mask = allLayers());

    /// The world's gravity (assets/project/physics.json, (0, -9.81) by default).
    static Vec2 gravity();
    static void setGravity(Vec2 g);
    /// Whether bodies on the two layers collide (queries ignore this).
    static bool layersCollide(int layerA, int layerB);
    static void setLayersCollide(int layerA, int layerB, bool collide);
};

}  // namespace eng
