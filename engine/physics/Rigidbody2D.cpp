/*
 * Forwards velocity, force, sleep and pose calls to the Box2D body that the active physics world
 * keeps for this component. The body is looked up afresh by each such call and not stored here.
 * The lookup syncs first, so fields and transforms changed since the last step already count.
 * Without a body, the velocity, force and sleep calls do nothing or return zero or false, while
 * the pose calls fall back to the object's transform.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace eng {
namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// The body of `rb` in the running physics world, brought up to date first; nullptr when
// there is no physics layer or the body takes no part.
b2Body* liveBody(const Rigidbody2D& rb) {
    PhysicsWorld2D* world = PhysicsModule::activeWorld();
    return world ? world->bodyOf(rb) : nullptr;
}
}  // namespace

// pendingMove_ is left out on purpose of the list: a copy starts without the move queued on its
// source.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : PhysicsComponent(o),
      bodyType(o.bodyType),
      mass(o.mass),
      gravityScale(o.gravityScale),
      linearDamping(o.linearDamping),
      angularDamping(o.angularDamping),
      fixedRotation(o.fixedRotation),
      simulated(o.simulated) {}

Vec2 Rigidbody2D::velocity() const {
    b2Body* b = liveBody(*this);
    if (!b) return {};
    const b2Vec2 v = b->GetLinearVelocity();
    return {v.x, v.y};
}

// Box2D wakes a sleeping body only for a non-zero velocity, so setting zero leaves it asleep.
void Rigidbody2D::setVelocity(Vec2 v) {
    if (b2Body* b = liveBody(*this)) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    b2Body* b = liveBody(*this);
    return b ? b->GetAngularVelocity() * kRadToDeg : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D works in radians: 180 degrees per second becomes about 3.14.
    if (b2Body* b = liveBody(*this)) b->SetAngularVelocity(degreesPerSecond / kRadToDeg);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = liveBody(*this);
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        b->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::sleep() {
    if (b2Body* b = liveBody(*this)) b->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = liveBody(*this)) b->SetAwake(true);
}

bool Rigidbody2D::isSleeping() const {
    b2Body* b = liveBody(*this);
    // Without a body both this and isAwake are false, so one is not simply the negation of the
    // other.
    return b && !b->IsAwake();
}

bool Rigidbody2D::isAwake() const {
    b2Body* b = liveBody(*this);
    return b && b->IsAwake();
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = liveBody(*this)) return {b->GetPosition().x, b->GetPosition().y};
    return hasObject() ? object().transform().position().xy() : Vec2{};
}

float Rigidbody2D::rotation() const {
    if (b2Body* b = liveBody(*this)) return b->GetAngle() * kRadToDeg;
    return hasObject() ? object().transform().rotationZ() : 0.0f;
}

void Rigidbody2D::movePosition(Vec2 point) {
    // The point is only stored, and a second call before it is taken replaces the first.
    if (bodyType == RigidbodyType2D::Kinematic && liveBody(*this)) {
        pendingMove_ = point;
        return;
    }
    if (hasObject()) object().transform().setPosition(point);
}

std::optional<Vec2> Rigidbody2D::takePendingMove() {
    // Reading also clears the move, so one request is handed out once.
    auto m = pendingMove_;
    pendingMove_.reset();
    return m;
}

}  // namespace eng
