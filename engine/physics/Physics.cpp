/*
 * Registers the physics components with the component registry and adds the physics module to an
 * engine. Each registration binds names to members and, through validate, gives a check that
 * returns an empty string for good values or a message for the first problem. The checkSize
 * overloads and firstProblem build those messages for all the components. installPhysics is
 * separate: it reads the project's physics settings, falls back to the defaults when it cannot,
 * and registers no components itself.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TouchSpawner.h"

namespace eng {
namespace {

// NaN and infinity fail as well as negative numbers. Zero passes, although a 2D collider of size 0
// makes no shape.
std::string checkSize(const char* name, float v) {
    return std::isfinite(v) && v >= 0 ? std::string() : std::string(name) + " must be 0 or more";
}
std::string checkSize(const char* name, Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && v.x >= 0 && v.y >= 0
               ? std::string()
               : std::string(name) + " must be 0 or more in x and y";
}
std::string checkSize(const char* name, Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && v.x >= 0 && v.y >= 0 && v.z >= 0
               ? std::string()
               : std::string(name) + " must be 0 or more in x, y and z";
}
// All the checks have already run when this is called; the order of the list only decides which
// message is shown. A collider with both a negative size and a negative friction reports the size.
std::string firstProblem(std::initializer_list<std::string> problems) {
    for (const auto& p : problems)
        if (!p.empty()) return p;
    return {};
}
// Shared by the three 2D colliders, which list it after their own size so that the size is
// reported first.
std::string checkSurface(const Collider2D& c) {
    return firstProblem({checkSize("friction", c.friction), checkSize("bounciness", c.bounciness)});
}

void registerBodies(ComponentRegistry& r) {
    // Enumerators are bound one by one, so a new one has to be added here before the registry
    // knows its name.
    r.enumeration<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                       {"Kinematic", RigidbodyType2D::Kinematic},
                                                       {"Static", RigidbodyType2D::Static}});
    r.enumeration<ForceMode2D>("ForceMode2D", {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});
    // velocity and isSleeping are given as getters that call the body, while the other values are
    // bound straight to members.
    r.component<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("linearDamping", &Rigidbody2D::linearDamping)
        .field("angularDamping", &Rigidbody2D::angularDamping)
        .field("fixedRotation", &Rigidbody2D::fixedRotation)
        .field("simulated", &Rigidbody2D::simulated)
        .property<Vec2>("velocity", [](const Rigidbody2D& rb) { return rb.velocity(); })
        .property<bool>("isSleeping", [](const Rigidbody2D& rb) { return rb.isSleeping(); })
        .method("sleep", &Rigidbody2D::sleep)
        .method("wakeUp", &Rigidbody2D::wakeUp)
        .validate([](const Rigidbody2D& rb) -> std::string {
            // Written as !(mass > 0) so that NaN fails too; mass <= 0 would let it through.
            // Infinity needs the second test.
            if (!(rb.mass > 0) || !std::isfinite(rb.mass)) return "mass must be above 0";
            // Only finiteness is checked, so a negative scale, which turns gravity round, is
            // accepted.
            if (!std::isfinite(rb.gravityScale)) return "gravityScale must be a number";
            return firstProblem(
                {checkSize("linearDamping", rb.linearDamping), checkSize("angularDamping", rb.angularDamping)});
        });
}

void registerColliders2D(ComponentRegistry& r) {
    r.enumeration<CapsuleDirection2D>("CapsuleDirection2D", {{"Vertical", CapsuleDirection2D::Vertical},
                                                             {"Horizontal", CapsuleDirection2D::Horizontal}});
    // Binds the fields of the Collider2D base and returns the builder by reference, so each chain
    // below can go on with the fields of its own class. A field added here appears on all three
    // colliders.
    auto common = [](auto&& b) -> auto& {
        return b.field("isTrigger", &Collider2D::isTrigger)
            .field("offset", &Collider2D::offset)
            .field("friction", &Collider2D::friction)
            .field("bounciness", &Collider2D::bounciness)
            .field("touchPriority", &Collider2D::touchPriority);
    };
    common(r.component<BoxCollider2D>("BoxCollider2D"))
        .field("size", &BoxCollider2D::size)
        .validate([](const BoxCollider2D& c) {
            return firstProblem({checkSize("size", c.size), checkSurface(c)});
        });
    common(r.component<CircleCollider2D>("CircleCollider2D"))
        .field("radius", &CircleCollider2D::radius)
        .validate([](const CircleCollider2D& c) {
            return firstProblem({checkSize("radius", c.radius), checkSurface(c)});
        });
    common(r.component<CapsuleCollider2D>("CapsuleCollider2D"))
        .field("size", &CapsuleCollider2D::size)
        .field("direction", &CapsuleCollider2D::direction)
        .validate([](const CapsuleCollider2D& c) {
            return firstProblem({checkSize("size", c.size), checkSurface(c)});
        });
}

// The 3D colliders have no friction or bounciness, so their size or radius is all there is to
// check.
void registerColliders3D(ComponentRegistry& r) {
    r.component<BoxCollider>("BoxCollider")
        .field("isTrigger", &Collider3D::isTrigger)
        .field("center", &Collider3D::center)
        .field("size", &BoxCollider::size)
        .validate([](const BoxCollider& c) { return checkSize("size", c.size); });
    r.component<SphereCollider>("SphereCollider")
        .field("isTrigger", &Collider3D::isTrigger)
        .field("center", &Collider3D::center)
        .field("radius", &SphereCollider::radius)
        .validate([](const SphereCollider& c) { return checkSize("radius", c.radius); });
}

}  // namespace

// Rigidbody2D stands for the whole set: once it is found, none of the others is registered either.
// That makes repeated calls harmless.
void registerPhysicsComponents() {
    auto& r = ComponentRegistry::instance();
    if (r.find("Rigidbody2D")) return;  // registering again would leave made components with stale types
    registerBodies(r);
    registerColliders2D(r);
    registerColliders3D(r);
    r.component<TouchSpawner>("TouchSpawner")
        .field("original", &TouchSpawner::original)
        .field("spawnPoint", &TouchSpawner::spawnPoint)
        .field("limit", &TouchSpawner::limit)
        .field("spread", &TouchSpawner::spread)
        .validate([](const TouchSpawner& s) {
            // The limit is checked first, so its message hides one about the spread.
            return s.limit < 0 ? std::string("limit must be 0 (no limit) or more") : checkSize("spread", s.spread);
        });
}

// Calling this again for the same engine does nothing, and the settings file is not read a second
// time.
void installPhysics(Engine& engine) {
    if (engine.module<PhysicsModule>()) return;  // one physics world per engine
    PhysicsSettings settings;
    // With assetsDir "assets" this gives assets/project/physics.json.
    const std::string path = (std::filesystem::path(engine.options().assetsDir) / "project" / "physics.json").string();
    // A missing file is only a warning, and settings keeps its default values; a file that exists
    // but fails to load is logged as an error.
    if (!std::filesystem::exists(path)) {
        Log::warning("physics: no " + path + "; gravity (0, -9.81) and every layer colliding");
    } else if (std::string err = settings.load(path); !err.empty()) {
        Log::error("physics settings: " + err + "; using the defaults");
        // Starts afresh, so that nothing a failed load may already have filled in is mixed with
        // the defaults.
        settings = PhysicsSettings{};
    }
    // The engine takes ownership of the module, and the settings are moved into it, so neither may
    // be used here afterwards.
    engine.addModule(std::make_unique<PhysicsModule>(engine, std::move(settings)));
}

}  // namespace eng
