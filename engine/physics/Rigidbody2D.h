// A 2D physics body on a scene object: gravity, forces, impulses, velocity and sleep. The
// object's 2D colliders (and those of children without a body of their own) move with it.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsComponent.h"

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// Fields are read before every physics step, so changing one takes effect at the next step
/// (or at the next call below, which syncs first). Calls on a body whose object is switched
/// off, or without the physics layer, do nothing and read as zero.
class Rigidbody2D : public PhysicsComponent {
public:
    Rigidbody2D() : PhysicsComponent(Kind::Body2D) {}
    Rigidbody2D(const Rigidbody2D& o);

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;          ///< kilograms, whatever the colliders' sizes
    float gravityScale = 1;  ///< multiplies the world's gravity for this body
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool simulated = true;  ///< false: the body and its colliders take no part at all

    /// World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Force: applied during the next step (velocity change = force / mass × step). Impulse:
    /// changes the velocity at once by impulse / mass. Both wake the body.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addImpulse(Vec2 impulse) { addForce(impulse, ForceMode2D::Impulse); }
    /// A sleeping body does not move until woken (by wakeUp, a force, an impulse, a velocity,
    /// or an awake body touching it). Moving its transform does not wake it, unless that
    /// takes it away from something it was touching.
    void sleep();
    void wakeUp();
    bool isSleeping() const;
    bool isAwake() const;
    /// World position of the body (its object's world position before the body exists).
    Vec2 position() const;
    /// World rotation, degrees.
    float rotation() const;
    /// Kinematic bodies sweep to the point during the next step (pushing what they meet);
    /// other bodies are put there at once.
    void movePosition(Vec2 point);

private:
    friend class PhysicsWorld2D;
    /// A move asked by movePosition, for the next step (kinematic bodies only).
    std::optional<Vec2> takePendingMove();
    std::optional<Vec2> pendingMove_;
};

}  // namespace eng
