/*
 * Turns Box2D's begin and end callbacks into enter, stay and exit hooks for pairs of colliders.
 * During the step, BeginContact and EndContact keep a count of touching contacts per pair.
 * Afterwards refresh renews points and velocities, and deliver compares each count with the state
 * it saved last time, then calls notify for both sides. refresh has to come before deliver, which
 * clears the began flag that refresh reads. pairs_ and order_ are linked by the order number and
 * must change together.
 */
#include "engine/physics/ContactRecorder.h"

#include <utility>
#include <vector>

#include "engine/core/HookCaller.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureTag.h"

namespace eng {
namespace {
// The pointer is followed unchecked, so every fixture in the world needs a FixtureTag that lives
// as long as its contacts.
const FixtureTag& tagOf(b2Fixture* f) { return *reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer); }

Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

struct ContactRecorder::Delivery {
    Pair pair;
    Phase phase;
};

// Box2D may hand over the fixtures either way round; sorting by serial gives one key, so 7 and 3
// become {3, 7}. The returned pointer holds until the pair is erased, as std::map does not move
// its entries.
ContactRecorder::Pair* ContactRecorder::pairOf(b2Contact* contact, bool create) {
    const FixtureTag& ta = tagOf(contact->GetFixtureA());
    const FixtureTag& tb = tagOf(contact->GetFixtureB());
    const bool swap = tb.serial < ta.serial;
    const FixtureTag& first = swap ? tb : ta;
    const FixtureTag& second = swap ? ta : tb;
    const Key key{first.serial, second.serial};
    if (auto it = order_.find(key); it != order_.end()) return &pairs_[it->second];
    if (!create) return nullptr;

    const uint64_t order = nextOrder_++;
    order_[key] = order;
    Pair& p = pairs_[order];
    auto fill = [](Side& s, const FixtureTag& t) {
        s.serial = t.serial;
        s.collider = t.collider->weak_from_this();
        s.object = t.collider->object().weak_from_this();
        s.bodyObject = t.bodyObject->weak_from_this();
        // The tag is copied now because an exit may be delivered after the object is gone.
        s.tag = t.collider->object().tag();
    };
    fill(p.a, first);
    fill(p.b, second);
    return &p;
}

void ContactRecorder::measure(b2Contact* contact, Pair& p) {
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Same swap as in pairOf, so that each body's velocity goes to its own side.
    const bool swap = tagOf(contact->GetFixtureB()).serial < tagOf(contact->GetFixtureA()).serial;
    if (swap) std::swap(ba, bb);
    // Sensors have no contact points, so the bodies' plain velocities are used and p.point is left
    // alone.
    if (p.trigger || contact->GetManifold()->pointCount == 0) {
        p.a.velocity = toVec(ba->GetLinearVelocity());
        p.b.velocity = toVec(bb->GetLinearVelocity());
        return;
    }
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int n = contact->GetManifold()->pointCount;
    b2Vec2 point(0, 0);
    for (int i = 0; i < n; ++i) point += wm.points[i];
    point *= 1.0f / static_cast<float>(n);
    p.point = toVec(point);
    // Velocity at the contact point includes the body's spin, unlike the velocity of its centre.
    p.a.velocity = toVec(ba->GetLinearVelocityFromWorldPoint(point));
    p.b.velocity = toVec(bb->GetLinearVelocityFromWorldPoint(point));
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Pair* p = pairOf(contact, true);
    p->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // The count goes up for every contact, but began is set only by the first one of a pair that
    // was not touching after the last delivery. A rebuilt shape therefore leads to a stay.
    if (p->touching++ == 0 && !p->wasTouching) p->began = true;
    measure(contact, *p);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    // No pair is created here: after clear() an ending contact finds none and is ignored.
    if (Pair* p = pairOf(contact, false); p && p->touching > 0) --p->touching;
}

void ContactRecorder::refresh(b2World& world) {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching())
            if (Pair* p = pairOf(c, false); p && !p->began) measure(c, *p);  // enter keeps the impact
}

void ContactRecorder::deliver() {
    // Work out the whole step first: hooks may switch colliders off or destroy them, which
    // ends contacts at once and changes the pairs for the next step.
    std::vector<Delivery> batch;
    for (auto& [order, p] : pairs_) {
        const bool now = p.touching > 0;
        if (!p.wasTouching && now)
            batch.push_back({p, Phase::Enter});
        else if (p.wasTouching && now)
            batch.push_back({p, Phase::Stay});
        else if (p.wasTouching)
            batch.push_back({p, Phase::Exit});
        else if (p.began) {
            // The pair began and ended between two deliveries, so the counts alone would show
            // nothing.
            batch.push_back({p, Phase::Enter});
            batch.push_back({p, Phase::Exit});
        }
        p.wasTouching = now;
        p.began = false;
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.touching > 0) {
            ++it;
            continue;
        }
        // The key has to go too, or pairOf would find the old order number and make an empty Pair
        // for it.
        order_.erase(Key{it->second.a.serial, it->second.b.serial});
        it = pairs_.erase(it);
    }
    // The batch holds copies, so hooks that change pairs_ cannot disturb this loop.
    for (const Delivery& d : batch) {
        notify(d.pair.a, d.pair.b, d.pair, d.phase);
        notify(d.pair.b, d.pair.a, d.pair, d.phase);
    }
}

void ContactRecorder::notify(const Side& self, const Side& other, const Pair& p, Phase phase) {
    auto selfObject = self.object.lock();
    // The lock also keeps the object alive while its hooks run.
    if (!selfObject || selfObject->isDestroyed()) return;
    auto otherObject = other.object.lock();
    auto otherCollider = other.collider.lock();
    if (otherObject && otherObject->isDestroyed()) otherObject.reset();
    if (otherCollider && otherCollider->isDestroyed()) otherCollider.reset();

    Collision col;
    if (otherObject) col.other = Ref<SceneObject>(otherObject);
    col.otherCollider = otherCollider.get();
    col.otherTag = otherObject ? otherObject->tag() : other.tag;
    col.point = p.trigger ? Vec2{} : p.point;
    // Seen from self: one falling at {0, -5} onto a resting collider gets {0, 5}, and the other
    // side gets {0, -5}.
    col.relativeVelocity = other.velocity - self.velocity;

    const auto hookPhase = phase == Phase::Enter  ? HookCaller::ContactPhase::Enter
                           : phase == Phase::Stay ? HookCaller::ContactPhase::Stay
                                                  : HookCaller::ContactPhase::Exit;
    auto callAll = [&](SceneObject& target) {
        const auto comps = target.components();  // hooks may add components
        for (auto& c : comps)
            if (c->isActiveAndEnabled()) HookCaller::contact(*c, p.trigger, hookPhase, col);
    };
    callAll(*selfObject);
    auto bodyObject = self.bodyObject.lock();
    // A collider on a child object also reports to its body's object, but never twice to the same
    // one.
    if (bodyObject && bodyObject != selfObject && !bodyObject->isDestroyed()) callAll(*bodyObject);
}

void ContactRecorder::clear() {
    pairs_.clear();
    order_.clear();
}

}  // namespace eng
