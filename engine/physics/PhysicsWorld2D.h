// The Box2D world of the open scene, kept in line with the scene objects: bodies and
// shapes are made, moved, switched and rebuilt from the physics components whenever the
// world is stepped or asked something.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/FixtureTag.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng {

class Rigidbody2D;
class SceneObject;

/// Transform sync, both ways:
/// - Before every step and every query, a body whose object's world position or rotation
///   changed since the physics world last set or read it is put there (whatever its type,
///   awake or asleep, moved directly or through a parent). So an object with a body that is
///   made the child of a moving object rides along. Such a move does not wake a sleeping
///   body, unless it takes the body (or what it touched) away from a contact.
/// - After every step, each awake dynamic or kinematic body writes its position and
///   rotation back into its transform (world to local through the parent, depth kept).
/// Changed collider fields, scales and layers rebuild the collider's shapes at the next sync.
///
/// @warning Box2D is locked while it steps: nothing here is called from inside its callbacks.
class PhysicsWorld2D : public PhysicsComponentObserver {
public:
    explicit PhysicsWorld2D(const PhysicsSettings& settings);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;

    /// Brings Box2D in line with the physics components.
    void sync();
    /// One fixed step: sync, step Box2D, write moved bodies back into their transforms.
    void step(float dt);
    /// Calls the contact and trigger hooks of the last step.
    void deliverContacts() { contacts_.deliver(); }

    /// The body of a Rigidbody2D that takes part, synced; nullptr otherwise.
    b2Body* bodyOf(const Rigidbody2D& rb);
    bool contains(const Collider2D& c, Vec2 point);
    std::optional<Bounds2D> boundsOf(const Collider2D& c);
    /// Colliders on layers in `mask` that overlap the circle (radius 0: contain the point),
    /// triggers included, in the order they were made. Touching without overlap does not count.
    std::vector<Collider2D*> overlapCircle(Vec2 centre, float radius, LayerMask mask, bool firstOnly);

    void setGravity(Vec2 g);
    /// The layer collision settings changed: every shape is filtered again.
    void refilter();

    void componentGone(PhysicsComponent& c) override;
    void structureChanged() override { ++structureEpoch_; }

    b2World& box2d() { return *world_; }

private:
    struct Pose {
        float x = 0, y = 0, degrees = 0;
        bool operator==(const Pose&) const = default;
    };
    struct BodyEntry {
        b2Body* body = nullptr;
        SceneObject* object = nullptr;
        const Rigidbody2D* rb = nullptr;  // null for the static body of a collider without one
        uint64_t stamp = 0;               // transform chain stamp when last compared
        Pose pose;                        // world pose of the object when last set or read
        b2Vec2 bodyPosition{0, 0};        // Box2D pose when last set or read
        float bodyAngle = 0;
        int type = -1;  // parameters last given to Box2D
        float gravityScale = 0, linearDamping = 0, angularDamping = 0, mass = 0;
        bool fixedRotation = false;
        bool massDirty = true;
    };
    struct Signature {
        std::array<float, 6> geometry{};
        bool trigger = false;
        float friction = 0, bounciness = 0;
        int layer = 0;
        uint64_t owner = 0;
        Vec2 position{}, scale{};
        float angle = 0;
        bool operator==(const Signature&) const = default;
    };
    struct ColliderEntry {
        FixtureTag tag;
        uint64_t stamp = 0, structureSeen = 0;
        const Rigidbody2D* owner = nullptr;  // its Rigidbody2D, null for a static collider
        ColliderFrame frame;
        std::unique_ptr<BodyEntry> own;  // the static body of a collider without Rigidbody2D
        BodyEntry* builtOn = nullptr;
        std::vector<b2Fixture*> fixtures;
        Signature built;
    };

    void syncBody(const Rigidbody2D& rb);
    void syncCollider(const Collider2D& c);
    void placeCollider(const Collider2D& c, ColliderEntry& e);
    BodyEntry* staticBodyFor(const Collider2D& c, ColliderEntry& e, uint64_t stamp);
    void rebuildShapes(const Collider2D& c, ColliderEntry& e, BodyEntry& on, const Signature& sig);
    void dropShapes(ColliderEntry& e);
    void syncPose(BodyEntry& e, uint64_t stamp);
    static void wakeIfMovedAway(b2Body& body);
    void applyMass(BodyEntry& e);
    void writeBack(BodyEntry& e);
    static BodyEntry* entryOf(const Rigidbody2D& rb);
    static ColliderEntry* entryOf(const Collider2D& c);

    class LayerFilter : public b2ContactFilter {
    public:
        explicit LayerFilter(const PhysicsSettings& s) : settings_(s) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const PhysicsSettings& settings_;
    };

    const PhysicsSettings& settings_;
    LayerFilter filter_;
    ContactRecorder contacts_;
    std::unique_ptr<b2World> world_;
    std::unordered_map<uint64_t, std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<uint64_t, std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<BodyEntry*> synced_;  // bodies that took part in the last sync, in serial order
    uint64_t structureEpoch_ = 1;
};

}  // namespace eng
