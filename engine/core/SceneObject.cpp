/*
 * Maintains a tree of named nodes and runs the create, enable and disable hooks of their
 * components as the tree changes. Switching, reparenting and attaching first update flags or
 * links, then call refreshLiveness, which compares each component's live flag with what the tree
 * now demands and fires hooks for the difference. Until inScene_ is set no create or enable hook
 * runs, so a tree can be assembled quietly.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HookCaller.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace eng {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

// Lists parents before their children, so callers that walk the result run a parent's hooks first.
void SceneObject::collectSubtree(std::vector<SceneObject*>& out) {
    out.push_back(this);
    for (auto& c : children_) c->collectSubtree(out);
}

void SceneObject::refreshLiveness() {
    auto comps = components_;  // hooks may add components: iterate a copy
    for (auto& c : comps) {
        if (c->destroyed_ && !c->live_) continue;
        if (inScene_ && activeInHierarchy() && !c->created_ && !c->destroyed_) {
            c->created_ = true;
            HookCaller::onCreate(*c);
        }
        // Worked out again after onCreate, because that hook may have switched off the object or
        // the component.
        const bool want = inScene_ && activeInHierarchy() && c->enabled_ && !c->destroyed_;
        if (want && !c->live_) {
            // The flag changes before the hook runs, so a nested refresh from inside the hook does
            // not fire it a second time.
            c->live_ = true;
            world_->markStructureChanged();
            HookCaller::onEnable(*c);
        } else if (!want && c->live_) {
            c->live_ = false;
            world_->markStructureChanged();
            HookCaller::onDisable(*c);
        }
    }
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    world_->markStructureChanged();
    if (!inScene_) return;
    std::vector<SceneObject*> subtree;
    collectSubtree(subtree);
    // The subtree list holds raw pointers; these references keep the objects alive if a hook
    // removes one from the tree.
    std::vector<std::shared_ptr<SceneObject>> keep;
    for (auto* o : subtree) keep.push_back(o->shared_from_this());
    if (!on) {
        // Switching off ends every sequence below, before the disable hooks run.
        for (auto* o : subtree)
            if (!o->activeInHierarchy())
                for (auto& c : o->components_) world_->engine().sequences().stopAll(*c);
    }
    for (auto* o : subtree) o->refreshLiveness();
}

SceneObject* SceneObject::findChild(const std::string& path) const {
    const SceneObject* cur = this;
    size_t start = 0;
    // For "A/B" the first pass takes "A" and sets start to 2, the second takes "B" and stops. Each
    // step follows the first live child of that name and never backtracks to a later namesake.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // cannot move under its own child
    // The world values must be read before the parent link changes, since they are derived through
    // it.
    const Vec3 worldPos = transform_.position();
    const float worldRot = transform_.rotationZ();
    const Vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy();

    // Holds the object across the detach and is then handed to the new owner's list.
    std::shared_ptr<SceneObject> self = shared_from_this();
    std::shared_ptr<SceneObject> holder;
    world_->detachFromParent(*this, holder);
    parent_ = newParent;
    transform_.invalidateWorld();
    if (newParent)
        newParent->children_.push_back(self);
    else
        world_->roots_.push_back(self);
    world_->markStructureChanged();

    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotationZ(worldRot);
        if (newParent) {
            Vec3 ps = newParent->transform_.lossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3; a zero parent scale leaves
            // the world value undivided.
            auto div = [](float a, float b) { return b == 0 ? a : a / b; };
            transform_.setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
        } else {
            transform_.setLocalScale(worldScale);
        }
    }
    // Hooks are due only when the move changed the effective active state, for example from an
    // active parent to an inactive one.
    if (wasActive != activeInHierarchy() && inScene_) {
        std::vector<SceneObject*> subtree;
        collectSubtree(subtree);
        if (wasActive)
            for (auto* o : subtree)
                for (auto& c : o->components_) world_->engine().sequences().stopAll(*c);
        for (auto* o : subtree) o->refreshLiveness();
    }
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

void SceneObject::attach(std::shared_ptr<Component> c) {
    // The owner must be set before refreshLiveness: on an active object in the scene, the create
    // and enable hooks run before attach returns.
    c->object_ = this;
    if (!c->type_) c->type_ = ComponentRegistry::instance().find(typeid(*c));
    components_.push_back(c);
    world_->markStructureChanged();
    refreshLiveness();
}

Component* SceneObject::getComponentByName(const std::string& typeName) const {
    for (auto& c : components_)
        if (!c->isDestroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

bool SceneObject::survivesSceneChange() const {
    // Only the root's flag counts; one set on a child has no effect while it has a parent.
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->keepAlive_;
}

}  // namespace eng
