/*
 * Keeps one global list of physics components, ordered by serial, and tells a single observer when
 * it changes. Both constructors enlist; destruction unlists and reports. A component can be
 * reported gone twice, from onDestroy and again from the destructor, so an observer has to accept
 * the second call.
 */
#include "engine/physics/PhysicsComponent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {
std::vector<PhysicsComponent*>& registry() {
    static std::vector<PhysicsComponent*> list;
    return list;
}
// Starts at 1, which leaves 0 free to mean "no owner" in the 2D world's signatures.
uint64_t gNextSerial = 1;
PhysicsComponentObserver* gObserver = nullptr;

bool rootIsInWorld(const SceneObject& o) {
    const SceneObject* r = &o;
    while (r->parent()) r = r->parent();
    for (auto& root : o.world().roots())
        if (root.get() == r) return true;
    return false;
}
}  // namespace

PhysicsComponent::PhysicsComponent(Kind kind) : kind_(kind) { enlist(); }

// Serial, world record and scene flag are not copied: the copy starts with its own.
PhysicsComponent::PhysicsComponent(const PhysicsComponent& o) : Component(o), kind_(o.kind_) { enlist(); }

void PhysicsComponent::enlist() {
    serial_ = gNextSerial++;
    registry().push_back(this);  // serials only grow, so the list stays sorted
    if (gObserver) gObserver->structureChanged();
}

PhysicsComponent::~PhysicsComponent() {
    auto& list = registry();
    // The list is sorted by serial, so a binary search finds the entry.
    auto it = std::lower_bound(list.begin(), list.end(), serial_,
                               [](const PhysicsComponent* c, uint64_t s) { return c->serial() < s; });
    if (it != list.end() && *it == this) list.erase(it);
    if (gObserver) gObserver->componentGone(*this);
}

bool PhysicsComponent::takesPart() const {
    if (!hasObject() || isDestroyed() || !enabled()) return false;
    const SceneObject& o = object();
    if (o.isDestroyed() || !o.activeInHierarchy()) return false;
    // Only a yes is remembered; a no is looked up again on the next call.
    if (!seenInScene_) seenInScene_ = rootIsInWorld(o);
    return seenInScene_;
}

void PhysicsComponent::onDestroy() {
    if (gObserver) gObserver->componentGone(*this);
}

const std::vector<PhysicsComponent*>& PhysicsComponent::all() { return registry(); }
void PhysicsComponent::setObserver(PhysicsComponentObserver* observer) { gObserver = observer; }
PhysicsComponentObserver* PhysicsComponent::observer() { return gObserver; }

}  // namespace eng
