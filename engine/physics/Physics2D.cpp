/*
 * Forwards the static physics calls to the active PhysicsModule and its world. Overlap queries
 * share one helper that checks the numbers before it looks for a world, so bad input is logged
 * even when no module is active. Setters write to the module's settings as well as the live world,
 * and without a module they do nothing.
 */
#include "engine/physics/Physics2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {
namespace {
std::vector<Collider2D*> query(Vec2 centre, float radius, LayerMask mask, bool firstOnly) {
    // Written as a negated test so that a NaN radius is rejected too: NaN >= 0 is false.
    if (!(radius >= 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        Log::error("physics: overlap query at " + toString(centre) + " with radius " + std::to_string(radius) +
                   ": the radius must be 0 or more and the point finite");
        return {};
    }
    PhysicsWorld2D* world = PhysicsModule::activeWorld();
    return world ? world->overlapCircle(centre, radius, mask, firstOnly) : std::vector<Collider2D*>{};
}
Collider2D* first(const std::vector<Collider2D*>& v) { return v.empty() ? nullptr : v.front(); }
}  // namespace

Collider2D* Physics2D::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    return first(query(centre, radius, mask, true));
}
std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    return query(centre, radius, mask, false);
}
Collider2D* Physics2D::overlapPoint(Vec2 point, LayerMask mask) { return first(query(point, 0, mask, true)); }
std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, LayerMask mask) { return query(point, 0, mask, false); }

Vec2 Physics2D::gravity() {
    PhysicsModule* m = PhysicsModule::active();
    // Without a module the answer comes from freshly built settings, which means gravity (0,
    // -9.81).
    return m ? m->settings().gravity : PhysicsSettings{}.gravity;
}

void Physics2D::setGravity(Vec2 g) {
    if (PhysicsModule* m = PhysicsModule::active()) {
        // The settings feed the world made for the next scene, while the running world holds its
        // own gravity, so both are written.
        m->settings().gravity = g;
        m->world().setGravity(g);
    }
}

bool Physics2D::layersCollide(int a, int b) {
    PhysicsModule* m = PhysicsModule::active();
    return m ? m->settings().collides(a, b) : PhysicsSettings{}.collides(a, b);
}

void Physics2D::setLayersCollide(int a, int b, bool collide) {
    if (PhysicsModule* m = PhysicsModule::active()) {
        m->settings().setCollides(a, b, collide);
        // Pairs already in contact were judged by the old rule; this makes Box2D ask the filter
        // again.
        m->world().refilter();
    }
}

}  // namespace eng
