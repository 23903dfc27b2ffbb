/*
 * Keeps a Box2D world in line with the scene's physics components and answers overlap questions
 * from it. sync updates bodies, then colliders, then masses, and stepping and queries begin with
 * it. Components carry a pointer to their entry, and Box2D bodies and fixtures point back into the
 * entries, so an entry has to outlive what was made from it. After a step, writeBack copies moved
 * bodies to their transforms and records the result, so that the next sync does not take it for a
 * move made by the game.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Changes whenever the object or any parent moves, turns, scales or is re-parented.
uint64_t chainStamp(const SceneObject& o) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 1099511628211ull;
    };
    for (const SceneObject* p = &o; p; p = p->parent()) {
        // The address makes re-parenting show up even if the versions happen to match; the version
        // covers changes to the transform itself.
        mix(reinterpret_cast<uintptr_t>(p));
        mix(p->transform().version());
    }
    return h;
}

b2BodyType toBox2d(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Needs the tag pointer that rebuildShapes puts on its fixtures. The tag lives in the collider's
// entry, so fixtures must be destroyed before that entry is.
const FixtureTag& tagOf(b2Fixture* f) { return *reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer); }

// Exact overlap of a circle with a shape: distance between the shapes' cores against the
// radii, without Box2D's polygon skin (which would make near misses count).
bool circleOverlaps(const b2CircleShape& circle, const b2Transform& circleXf, b2Fixture& f) {
    const b2Shape* shape = f.GetShape();
    b2DistanceInput in;
    in.proxyA.Set(&circle, 0);
    in.proxyB.Set(shape, 0);
    in.transformA = circleXf;
    in.transformB = f.GetBody()->GetTransform();
    in.useRadii = false;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess; a count of 0 tells it there is none.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    const float shapeRadius = shape->GetType() == b2Shape::e_circle ? shape->m_radius : 0.0f;
    // Strictly less, so touching does not count: a query of radius 0.5 and a circle collider of
    // radius 1 with centres 1.5 apart give 1.5 < 1.5, a miss.
    return out.distance < circle.m_radius + shapeRadius;
}
}  // namespace

// Reads the layer stored in the tag, not the object's current one. A layer change arrives through
// the signature in syncCollider, which rebuilds the shapes and the tag.
bool PhysicsWorld2D::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return settings_.collides(tagOf(a).layer, tagOf(b).layer);
}

PhysicsWorld2D::PhysicsWorld2D(const PhysicsSettings& settings)
    : settings_(settings),
      filter_(settings),
      world_(std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y))) {
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(&filter_);
    PhysicsComponent::setObserver(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    if (PhysicsComponent::observer() == this) PhysicsComponent::setObserver(nullptr);
    // The components outlive this world, and the next one would take a leftover pointer for an
    // entry of its own.
    for (PhysicsComponent* pc : PhysicsComponent::all()) pc->setWorldData(nullptr);
    // Box2D frees its bodies without calling the listener; the entries only point at them.
    world_->SetContactListener(nullptr);
    world_.reset();
}

PhysicsWorld2D::BodyEntry* PhysicsWorld2D::entryOf(const Rigidbody2D& rb) {
    return static_cast<BodyEntry*>(rb.worldData());
}

PhysicsWorld2D::ColliderEntry* PhysicsWorld2D::entryOf(const Collider2D& c) {
    return static_cast<ColliderEntry*>(c.worldData());
}

// ---------------------------------------------------------------- sync

void PhysicsWorld2D::sync() {
    // Bodies first: colliders attach to them. Masses last: they depend on the shapes.
    const auto& all = PhysicsComponent::all();
    // Holds plain pointers to entries that may have gone since the last sync, so it is refilled
    // from the start each time.
    synced_.clear();
    for (PhysicsComponent* pc : all)
        if (pc->kind() == PhysicsComponent::Kind::Body2D) syncBody(static_cast<const Rigidbody2D&>(*pc));
    for (PhysicsComponent* pc : all)
        if (pc->kind() == PhysicsComponent::Kind::Collider2D) syncCollider(static_cast<const Collider2D&>(*pc));
    for (BodyEntry* e : synced_)
        if (e->massDirty) applyMass(*e);
}

void PhysicsWorld2D::syncPose(BodyEntry& e, uint64_t stamp) {
    if (stamp == e.stamp) return;
    // Stored before the finite check, so a bad position is logged once per change and not on every
    // sync.
    e.stamp = stamp;
    const Transform& t = e.object->transform();
    const Vec3 p = t.position();
    const Pose pose{p.x, p.y, t.rotationZ()};
    // The stamp also changes with scale or a parent's move that cancels out; neither needs the
    // body to be placed again.
    if (pose == e.pose) return;
    if (!std::isfinite(pose.x) || !std::isfinite(pose.y) || !std::isfinite(pose.degrees)) {
        Log::error("physics: \"" + e.object->name() + "\" has no finite position or rotation; its body stays put");
        return;
    }
    e.pose = pose;
    e.bodyPosition = {pose.x, pose.y};
    e.bodyAngle = pose.degrees * kDegToRad;
    e.body->SetTransform(e.bodyPosition, e.bodyAngle);
    // Has to follow SetTransform, which updates the fixture boxes that this compares.
    wakeIfMovedAway(*e.body);
}

void PhysicsWorld2D::wakeIfMovedAway(b2Body& body) {
    // Box2D looks at contacts only while a body in them is awake: a body put somewhere
    // else by its transform would stay "touching" what it left. Such a move wakes both.
    for (b2ContactEdge* ce = body.GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (!c->IsTouching()) continue;
        if (b2TestOverlap(c->GetFixtureA()->GetAABB(c->GetChildIndexA()),
                          c->GetFixtureB()->GetAABB(c->GetChildIndexB())))
            continue;
        c->GetFixtureA()->GetBody()->SetAwake(true);
        c->GetFixtureB()->GetBody()->SetAwake(true);
    }
}

void PhysicsWorld2D::syncBody(const Rigidbody2D& rb) {
    BodyEntry* e = entryOf(rb);
    if (!rb.takesPart() || !rb.simulated) {
        // The body is switched off but kept, with its shapes, so it can come back later. Returning
        // here also keeps it out of synced_, so it gets no mass update or write-back.
        if (e && e->body->IsEnabled()) e->body->SetEnabled(false);
        return;
    }
    if (!e) {
        auto made = std::make_unique<BodyEntry>();
        e = made.get();
        e->object = &rb.object();
        e->rb = &rb;
        rb.setWorldData(e);
        b2BodyDef def;
        def.type = toBox2d(rb.bodyType);
        def.userData.pointer = reinterpret_cast<uintptr_t>(e);
        e->body = world_->CreateBody(&def);
        bodies_[rb.serial()] = std::move(made);
        e->pose = {std::nanf(""), 0, 0};  // never equal: the first sync places it
        e->gravityScale = e->linearDamping = e->angularDamping = std::nanf("");  // all given below
        // A bool has no NaN, so the opposite value is what makes the first comparison differ.
        e->fixedRotation = !rb.fixedRotation;
    }
    if (!e->body->IsEnabled()) e->body->SetEnabled(true);
    b2Body& b = *e->body;
    const int type = static_cast<int>(rb.bodyType);
    // Box2D works out the mass again when the type changes, so the game's own value has to be
    // applied afterwards.
    if (type != e->type) {
        b.SetType(toBox2d(rb.bodyType));
        e->type = type;
        e->massDirty = true;
    }
    if (rb.gravityScale != e->gravityScale) b.SetGravityScale(e->gravityScale = rb.gravityScale);
    if (rb.linearDamping != e->linearDamping) b.SetLinearDamping(e->linearDamping = rb.linearDamping);
    if (rb.angularDamping != e->angularDamping) b.SetAngularDamping(e->angularDamping = rb.angularDamping);
    if (rb.fixedRotation != e->fixedRotation) b.SetFixedRotation(e->fixedRotation = rb.fixedRotation);
    if (rb.mass != e->mass) e->massDirty = true;
    syncPose(*e, chainStamp(*e->object));
    synced_.push_back(e);
}

// Sets the game's mass and scales the rotational inertia with it, which keeps the way the shapes
// spread their weight. A 2 by 1 box at density 1 has mass 2 and inertia about 0.83; with rb.mass 6
// the factor is 3 and the inertia becomes about 2.5.
void PhysicsWorld2D::applyMass(BodyEntry& e) {
    const Rigidbody2D& rb = *e.rb;
    e.massDirty = false;
    // Keeps the value as given, not the raised one below; otherwise syncBody would see a
    // difference on every sync.
    e.mass = rb.mass;
    if (e.body->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape areas; the game gives it directly.
    e.body->ResetMassData();
    b2MassData md;
    e.body->GetMassData(&md);
    // Box2D turns a mass of 0 or less into 1, so such values are raised to a tiny mass instead.
    const float m = std::max(rb.mass, 1e-4f);
    md.I = md.mass > 0 ? md.I * (m / md.mass) : 0.0f;
    md.mass = m;
    e.body->SetMassData(&md);
}

void PhysicsWorld2D::placeCollider(const Collider2D& c, ColliderEntry& e) {
    const Rigidbody2D* rb = c.attachedRigidbody();
    e.owner = rb;
    const Transform& t = c.object().transform();
    const Vec3 s = t.lossyScale();
    // Box2D bodies have no scale, so it travels in the frame and is built into the shapes.
    e.frame = ColliderFrame{{0, 0}, 0, {s.x, s.y}};
    if (!rb || &rb->object() == &c.object()) return;
    // A collider below its body's object: its place in the body's (unscaled) frame.
    const Transform& bt = rb->object().transform();
    const Vec2 d = t.position().xy() - bt.position().xy();
    // Turns the world offset back by the body's rotation. With the body at 90 degrees and the
    // collider 2 above it, d = (0, 2) and a = -90 degrees, which gives (2, 0) in the body's frame.
    const float a = -bt.rotationZ() * kDegToRad;
    e.frame.position = {std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y};
    e.frame.angle = (t.rotationZ() - bt.rotationZ()) * kDegToRad;
}

// Gives a collider without a Rigidbody2D a static body of its own, made on first use and moved
// with the object on later syncs. It is not in synced_, so the simulation does not write to its
// transform.
PhysicsWorld2D::BodyEntry* PhysicsWorld2D::staticBodyFor(const Collider2D& c, ColliderEntry& e, uint64_t stamp) {
    if (!e.own) {
        e.own = std::make_unique<BodyEntry>();
        e.own->object = &c.object();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.userData.pointer = reinterpret_cast<uintptr_t>(e.own.get());
        e.own->body = world_->CreateBody(&def);
        e.own->pose = {std::nanf(""), 0, 0};
    }
    syncPose(*e.own, stamp);
    return e.own.get();
}

void PhysicsWorld2D::syncCollider(const Collider2D& c) {
    ColliderEntry* e = entryOf(c);
    if (!c.takesPart()) {
        if (e) {
            // Shapes go before the body and its entry, because dropShapes still reaches through
            // builtOn.
            dropShapes(*e);
            if (e->own) world_->DestroyBody(e->own->body);
            e->own.reset();
        }
        return;
    }
    if (!e) {
        auto made = std::make_unique<ColliderEntry>();
        e = made.get();
        c.setWorldData(e);
        colliders_[c.serial()] = std::move(made);
    }
    const uint64_t stamp = chainStamp(c.object());
    // The epoch matters as well as the stamp: a body added or removed can change the owner without
    // any transform changing.
    if (stamp != e->stamp || e->structureSeen != structureEpoch_) {
        placeCollider(c, *e);
        e->stamp = stamp;
        e->structureSeen = structureEpoch_;
    }

    BodyEntry* on = nullptr;
    if (e->owner) {
        on = entryOf(*e->owner);
        if (e->own) {
            world_->DestroyBody(e->own->body);  // it has a Rigidbody2D now
            // Destroying the body freed its fixtures too, so the list is just cleared. Calling
            // dropShapes after this would follow pointers to freed objects.
            e->own.reset();
            e->builtOn = nullptr;
            e->fixtures.clear();
        }
        if (!on) {  // its body takes no part (yet)
            dropShapes(*e);
            return;
        }
    } else {
        on = staticBodyFor(c, *e, stamp);
    }

    Signature sig;
    sig.geometry = c.geometry();
    sig.trigger = c.isTrigger;
    sig.friction = c.friction;
    sig.bounciness = c.bounciness;
    sig.layer = c.object().layer();
    sig.owner = e->owner ? e->owner->serial() : 0;
    sig.position = e->frame.position;
    sig.scale = e->frame.scale;
    sig.angle = e->frame.angle;
    // A new stamp alone does not rebuild. For a collider on its body's own object a plain move
    // leaves the frame as it was, so shapes and their contacts can stay.
    if (e->builtOn != on || !(sig == e->built)) rebuildShapes(c, *e, *on, sig);
}

void PhysicsWorld2D::dropShapes(ColliderEntry& e) {
    if (e.builtOn) {
        for (b2Fixture* f : e.fixtures) e.builtOn->body->DestroyFixture(f);  // ends its contacts
        // Box2D recomputes the mass when a fixture is destroyed, which overwrites the game's
        // value.
        e.builtOn->massDirty = true;
    }
    e.fixtures.clear();
    e.builtOn = nullptr;
}

void PhysicsWorld2D::rebuildShapes(const Collider2D& c, ColliderEntry& e, BodyEntry& on, const Signature& sig) {
    // Destroying fixtures calls the contact listener, so the old ones go while their tag still
    // holds the old values.
    dropShapes(e);
    e.built = sig;
    e.builtOn = &on;
    e.tag = FixtureTag{const_cast<Collider2D*>(&c), c.serial(), on.object, sig.layer};
    ShapeList shapes;
    c.makeShapes(e.frame, shapes);
    for (auto& shape : shapes) {
        b2FixtureDef fd;
        // Box2D clones the shape, so the local list may be freed on return.
        fd.shape = shape.get();
        // The same density for all shapes weighs them by area; applyMass then scales the total.
        fd.density = 1;
        fd.friction = c.friction;
        fd.restitution = c.bounciness;
        fd.isSensor = c.isTrigger;
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&e.tag);
        e.fixtures.push_back(on.body->CreateFixture(&fd));
    }
    on.massDirty = true;
}

void PhysicsWorld2D::componentGone(PhysicsComponent& pc) {
    if (pc.kind() == PhysicsComponent::Kind::Body2D) {
        ++structureEpoch_;  // colliders look for their body again
        auto it = bodies_.find(pc.serial());
        // Reached on the second report of the same component, and for a body that never got an
        // entry. The epoch is raised before this because colliders may still name such a body as
        // their owner.
        if (it == bodies_.end()) return;
        BodyEntry* gone = it->second.get();
        for (auto& [serial, ce] : colliders_) {
            // Comes before DestroyBody, which would free fixtures these colliders still list.
            if (ce->builtOn == gone) dropShapes(*ce);
            if (ce->owner == &pc) ce->owner = nullptr;
        }
        world_->DestroyBody(gone->body);
        bodies_.erase(it);
    } else if (pc.kind() == PhysicsComponent::Kind::Collider2D) {
        auto it = colliders_.find(pc.serial());
        if (it == colliders_.end()) return;
        dropShapes(*it->second);
        if (it->second->own) world_->DestroyBody(it->second->own->body);
        colliders_.erase(it);
    }
    pc.setWorldData(nullptr);
}

// ---------------------------------------------------------------- step

void PhysicsWorld2D::step(float dt) {
    sync();
    const auto& all = PhysicsComponent::all();
    struct Sweep {
        b2Body* body;
        b2Vec2 before;
    };
    std::vector<Sweep> sweeps;
    for (PhysicsComponent* pc : all) {
        if (pc->kind() != PhysicsComponent::Kind::Body2D) continue;
        auto& rb = static_cast<Rigidbody2D&>(*pc);
        auto target = rb.takePendingMove();
        BodyEntry* e = entryOf(rb);
        if (!target || !e || !e->body->IsEnabled() || dt <= 0) continue;
        const b2Vec2 to(target->x, target->y);
        sweeps.push_back({e->body, e->body->GetLinearVelocity()});
        // A pending move is carried out as a velocity, so the body travels there through the
        // simulation. From x = 1 to 1.5 with dt 0.02 that is 0.5 / 0.02 = 25 units per second; the
        // earlier velocity is put back after the step.
        e->body->SetLinearVelocity((1.0f / dt) * (to - e->body->GetPosition()));
        e->body->SetAwake(true);
    }
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (const Sweep& s : sweeps) s.body->SetLinearVelocity(s.before);
    for (BodyEntry* e : synced_) writeBack(*e);
    contacts_.refresh(*world_);
}

void PhysicsWorld2D::writeBack(BodyEntry& e) {
    b2Body& b = *e.body;
    // Sleeping and static bodies are not moved by the step, so their transforms are left alone.
    if (!b.IsEnabled() || !b.IsAwake() || b.GetType() == b2_staticBody) return;
    const b2Vec2 p = b.GetPosition();
    const float angle = b.GetAngle();
    if (p == e.bodyPosition && angle == e.bodyAngle) return;
    Transform& t = e.object->transform();
    if (!(p == e.bodyPosition)) t.setPosition(Vec3(p.x, p.y, t.position().z));
    if (angle != e.bodyAngle) t.setRotationZ(angle / kDegToRad);
    e.bodyPosition = p;
    e.bodyAngle = angle;
    // Read back from the transform because conversion to degrees and parent space can round. If
    // pose and stamp did not match it, the next sync would place the body again.
    e.pose = {t.position().x, t.position().y, t.rotationZ()};
    e.stamp = chainStamp(*e.object);
}

// ---------------------------------------------------------------- queries

b2Body* PhysicsWorld2D::bodyOf(const Rigidbody2D& rb) {
    sync();
    BodyEntry* e = entryOf(rb);
    // The pointer lasts until the component goes or the world is replaced, so it should be fetched
    // anew for each use.
    return e && e->body->IsEnabled() ? e->body : nullptr;
}

bool PhysicsWorld2D::contains(const Collider2D& c, Vec2 point) {
    sync();
    ColliderEntry* e = entryOf(c);
    // Shapes stay attached to a body that is switched off, so having shapes is not enough to count
    // as present.
    if (!e || !e->builtOn || !e->builtOn->body->IsEnabled()) return false;
    for (b2Fixture* f : e->fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

std::optional<Bounds2D> PhysicsWorld2D::boundsOf(const Collider2D& c) {
    sync();
    ColliderEntry* e = entryOf(c);
    if (!e || !e->builtOn || !e->builtOn->body->IsEnabled() || e->fixtures.empty()) return std::nullopt;
    b2AABB box;
    bool first = true;
    for (b2Fixture* f : e->fixtures) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), 0);
        // A new b2AABB holds no set values, so the first box is copied rather than combined.
        if (first)
            box = a;
        else
            box.Combine(a);
        first = false;
    }
    return Bounds2D{{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

std::vector<Collider2D*> PhysicsWorld2D::overlapCircle(Vec2 centre, float radius, LayerMask mask, bool firstOnly) {
    sync();
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            // Returning true keeps the search going; these are candidates by bounding box, tested
            // exactly below.
            return true;
        }
    } query;
    const b2Vec2 c(centre.x, centre.y);
    b2AABB box;
    box.lowerBound = c - b2Vec2(radius, radius);
    box.upperBound = c + b2Vec2(radius, radius);
    world_->QueryAABB(&query, box);

    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(c, 0);
    std::vector<Collider2D*> hits;
    for (b2Fixture* f : query.found) {
        const FixtureTag& tag = tagOf(f);
        if (!mask.contains(tag.layer)) continue;
        // A collider built from several shapes can be reported several times but is listed once.
        if (std::find(hits.begin(), hits.end(), tag.collider) != hits.end()) continue;
        // With radius 0 the strict distance test could not succeed, since no distance is below 0,
        // so points use TestPoint.
        const bool overlaps = radius > 0 ? circleOverlaps(circle, at, *f) : f->TestPoint(c);
        if (overlaps) hits.push_back(tag.collider);
    }
    std::sort(hits.begin(), hits.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    // Cut after sorting: Box2D reports in no useful order, so the earliest collider is known only
    // once all are tested.
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

void PhysicsWorld2D::setGravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

// Marks existing contacts for a new filter check and lets pairs refused earlier be tried again.
// Box2D acts on this in the next step.
void PhysicsWorld2D::refilter() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

}  // namespace eng
