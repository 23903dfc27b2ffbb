/*
 * Owns the 2D world and its settings and makes both reachable through one global pointer. The
 * engine's frame calls are passed on to the world, and a scene change swaps the world while the
 * settings stay. Picking turns a screen point into a world point and queries there.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ObjectPicker.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {
namespace {
PhysicsModule* gActive = nullptr;
}

// world_ is built from settings_, so settings_ has to stay declared before it.
PhysicsModule::PhysicsModule(Engine& engine, PhysicsSettings settings)
    : engine_(engine), settings_(std::move(settings)), world_(std::make_unique<PhysicsWorld2D>(settings_)) {
    gActive = this;
}

PhysicsModule::~PhysicsModule() {
    world_.reset();
    // A module made later may have taken over the pointer; that one is left in place.
    if (gActive == this) gActive = nullptr;
}

PhysicsModule* PhysicsModule::active() { return gActive; }
// Don't keep this pointer across a scene change, which destroys the world.
PhysicsWorld2D* PhysicsModule::activeWorld() { return gActive ? gActive->world_.get() : nullptr; }

void PhysicsModule::physicsStep(float dt) { world_->step(dt); }
void PhysicsModule::deliverContacts() { world_->deliverContacts(); }

void PhysicsModule::onSceneReplaced() {
    world_.reset();  // before the new one: only one world at a time watches the components
    world_ = std::make_unique<PhysicsWorld2D>(settings_);
}

SceneObject* PhysicsModule::pickObject(Vec2 screenPoint) {
    const Screen& screen = engine_.screen();
    if (!screen.screenToWorld) return nullptr;
    const std::optional<Vec3> p = screen.screenToWorld(screenPoint);
    if (!p) return nullptr;
    // Like everywhere else, objects on "Ignore Raycast" cannot be touched.
    LayerMask touchable{~0u};
    // A missing layer gives a negative index, which must not be used as a shift. Index 2 would
    // clear bit 2, the value 4.
    if (int ignore = Layers::index("Ignore Raycast"); ignore >= 0) touchable.bits &= ~(1u << ignore);
    return ObjectPicker::topmost(world_->overlapCircle(p->xy(), 0, touchable, false), engine_.world(), drawOrder_);
}

std::optional<Vec2> PhysicsModule::screenPointOf(SceneObject& obj) {
    const Screen& screen = engine_.screen();
    if (!screen.worldToScreen) return std::nullopt;
    for (Collider2D* c : obj.getComponents<Collider2D>())
        if (auto b = world_->boundsOf(*c)) return screen.worldToScreen(Vec3(b->centre(), obj.transform().position().z));
    return std::nullopt;
}

}  // namespace eng
