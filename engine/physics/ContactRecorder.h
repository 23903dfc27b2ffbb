// Listens to Box2D's contact begin and end (buffering only: nothing may change the world
// inside those callbacks) and, after the step, calls the enter, stay and exit hooks.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace eng {

class Component;
class SceneObject;

/// Pairs of colliders, not Box2D contacts, are what the game sees: a capsule made of three
/// shapes touching a box gives one enter, and a collider whose shapes are rebuilt while it
/// keeps touching gives a stay, not an exit and an enter.
///
/// Per step and pair: enter when the pair started touching, stay when it touched before
/// and still does, exit when it stopped; a pair that started and stopped within one step
/// gets enter then exit. Pairs are delivered in the order they first touched; for each
/// pair the collider made first hears first. When one side was destroyed, only the other
/// side is called: its exit names no object (`other` is empty, `otherCollider` null) but
/// keeps the tag.
class ContactRecorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// After a step: contact points and velocities of the pairs still touching.
    void refresh(b2World& world);
    /// Calls this step's hooks.
    void deliver();
    /// Forgets every pair without calling anything (the world is being rebuilt).
    void clear();

private:
    struct Side {
        uint64_t serial = 0;
        std::weak_ptr<Component> collider;
        std::weak_ptr<SceneObject> object, bodyObject;
        std::string tag;
        Vec2 velocity{};
    };
    struct Pair {
        Side a, b;  // a: the smaller serial
        bool trigger = false;
        int touching = 0;  // Box2D contacts of the pair touching now
        bool wasTouching = false;
        bool began = false;
        Vec2 point{};
    };
    enum class Phase { Enter, Stay, Exit };
    struct Delivery;

    Pair* pairOf(b2Contact* contact, bool create);
    static void measure(b2Contact* contact, Pair& p);
    static void notify(const Side& self, const Side& other, const Pair& p, Phase phase);

    using Key = std::pair<uint64_t, uint64_t>;
    std::map<uint64_t, Pair> pairs_;  // by the order they first touched
    std::map<Key, uint64_t> order_;
    uint64_t nextOrder_ = 1;
};

}  // namespace eng
