/*
 * Builds, copies, searches and takes apart the tree of scene objects. A new tree is linked into
 * the scene before it is activated, so its hooks find it in place. Destroy requests wait in queues
 * of weak pointers until flushDestroys() drains them, while scene clearing tears roots down
 * directly; both end in remove(). Changes to the tree drop the cached list of live components,
 * which the next liveComponents() call rebuilds.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/HookCaller.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {

// Removal stops sequences through engine_, so the engine's sequences must still exist when a world
// that holds components is destroyed.
World::~World() { clearAll(); }

SceneObject& World::create(const std::string& name, SceneObject* parent) {
    auto o = std::make_shared<SceneObject>(*this, name);
    o->inScene_ = true;
    o->parent_ = parent;
    if (parent)
        parent->children_.push_back(o);
    else
        roots_.push_back(o);
    markStructureChanged();
    return *o;
}

std::shared_ptr<SceneObject> World::makeDetached(const std::string& name) {
    return std::make_shared<SceneObject>(*this, name);
}

void World::activateTree(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    root.collectSubtree(subtree);
    // The whole subtree is flagged before the first refreshLiveness(), so a hook on one object
    // already sees the others as in the scene.
    for (auto* o : subtree) o->inScene_ = true;
    // Hooks may take objects out of the tree; these owners keep the raw pointers in subtree valid
    // until the loop ends.
    std::vector<std::shared_ptr<SceneObject>> keep;
    for (auto* o : subtree) keep.push_back(o->shared_from_this());
    for (auto* o : subtree)
        if (!o->destroyed_) o->refreshLiveness();
}

void World::adopt(std::shared_ptr<SceneObject> root) {
    // Taken before root may be moved from below; the object itself stays owned by the list.
    SceneObject& r = *root;
    // A tree built under its parent already (a prefab copied under an object) is there once.
    auto& list = r.parent_ ? r.parent_->children_ : roots_;
    if (std::find(list.begin(), list.end(), root) == list.end()) list.push_back(std::move(root));
    markStructureChanged();
    activateTree(r);
}

// Unlike adopt(), this does not look for a root already in its list, so each one passed in must
// not be linked yet or it would be there twice.
void World::adoptAll(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    for (auto& r : roots) {
        if (r->parent_)
            r->parent_->children_.push_back(r);
        else
            roots_.push_back(r);
    }
    markStructureChanged();
    for (auto& r : roots) activateTree(*r);
}

namespace {
// Copies depth first and records each source with its copy in `map`. References are not remapped
// here, because one may point to an object that is copied later; `made` lists the components the
// caller must remap once the whole tree exists.
std::shared_ptr<SceneObject> cloneTree(World& world, const SceneObject& src, SceneObject* parent, RemapTable& map,
                                       std::vector<std::pair<Component*, const ComponentType*>>& made) {
    auto copy = world.makeDetached(src.name());
    copy->setTag(src.tag());
    copy->setLayer(src.layer());
    copy->setActive(src.activeSelf());
    copy->transform().setLocalPosition(src.transform().localPosition());
    copy->transform().setLocalEuler(src.transform().localEuler());
    copy->transform().setLocalScale(src.transform().localScale());
    map.objects[&src] = copy.get();
    if (parent) copy->setParent(parent, false);
    for (auto& c : src.components()) {
        if (c->isDestroyed()) continue;
        const ComponentType* t = c->type();
        // A component that reports no type of its own is looked up by its C++ class instead.
        if (!t) t = ComponentRegistry::instance().find(typeid(*c));
        if (!t || !t->clone) {
            Log::warning("copy of \"" + src.name() + "\": component " + c->typeName() + " cannot be copied; left out");
            continue;
        }
        auto cc = t->clone(*c);
        copy->attach(cc);
        map.components[c.get()] = cc.get();
        made.emplace_back(cc.get(), t);
    }
    for (auto& ch : src.children()) {
        if (ch->isDestroyed()) continue;
        cloneTree(world, *ch, copy.get(), map, made);
    }
    return copy;
}
}  // namespace

SceneObject& World::instantiate(const SceneObject& tmpl, Vec3 pos, SceneObject* parent) {
    RemapTable map;
    std::vector<std::pair<Component*, const ComponentType*>> made;
    auto copy = cloneTree(*this, tmpl, nullptr, map, made);
    // References that pointed inside the template now point inside the copy.
    for (auto& [c, t] : made) t->remapObject(static_cast<void*>(c), map);
    // Only the upward link is set here; adopt() adds the copy to the parent's list and runs the
    // hooks, which thus see the final position and remapped references. Writing parent_ directly
    // bypasses the usual invalidation, hence the explicit call. Under an unturned, unscaled parent
    // at (10, 0), a `pos` of (12, 0) is stored as (2, 0).
    copy->parent_ = parent;
    copy->transform().invalidateWorld();
    copy->transform().setLocalPosition(parent ? parent->transform().toLocal(pos) : pos);
    SceneObject& ref = *copy;
    adopt(std::move(copy));
    return ref;
}

void World::destroy(SceneObject& obj) {
    if (obj.destroyed_ || obj.destroyPending_) return;
    // The flag makes repeated requests queue the object once. The queue holds weak pointers, so
    // waiting in it does not keep an object alive.
    obj.destroyPending_ = true;
    pendingObjects_.push_back(obj.weak_from_this());
}

void World::destroy(Component& c) {
    if (c.destroyed_) return;
    // A component may be queued twice; flushDestroys() skips the second entry because destroyed_
    // is set by then.
    pendingComponents_.push_back(c.weak_from_this());
}

void World::keepAcrossScenes(SceneObject& obj) { obj.root().keepAlive_ = true; }

void World::detachFromParent(SceneObject& obj, std::shared_ptr<SceneObject>& holder) {
    auto& list = obj.parent_ ? obj.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &obj; });
    if (it != list.end()) {
        // The caller's holder takes ownership before the erase, since obj is still used below and
        // the list may have held its last owner.
        holder = *it;
        list.erase(it);
    }
    obj.parent_ = nullptr;
    obj.transform_.invalidateWorld();
    markStructureChanged();
}

void World::remove(SceneObject& obj) {
    if (obj.destroyed_) return;
    std::shared_ptr<SceneObject> keepRoot = obj.shared_from_this();
    std::vector<SceneObject*> subtree;
    obj.collectSubtree(subtree);
    std::vector<std::shared_ptr<SceneObject>> keep;
    for (auto* o : subtree) keep.push_back(o->shared_from_this());
    for (auto* o : subtree)
        for (auto& c : o->components_) engine_.sequences().stopAll(*c);
    // Marked across the whole subtree before any disable hook runs, so a hook on one object sees
    // the rest as destroyed too, and a nested remove() of any of them returns at once.
    for (auto* o : subtree) o->destroyed_ = true;
    for (auto* o : subtree) o->refreshLiveness();  // on disable for every live component
    for (auto* o : subtree) {
        // Iterates over a copy because a destroy hook may change the object's component list.
        auto comps = o->components_;
        for (auto& c : comps) {
            c->destroyed_ = true;
            HookCaller::onDestroy(*c);
        }
    }
    // Listeners run after all destroy hooks but before the detach, while the object can still be
    // reached through its parent.
    for (auto* o : subtree)
        for (auto& cb : onObjectRemoved) cb(*o);
    std::shared_ptr<SceneObject> holder;
    detachFromParent(obj, holder);
}

void World::flushDestroys() {
    // Destroy hooks may queue more destroys: keep going until the queues are empty.
    for (int round = 0; round < 100 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++round) {
        // The queue is moved out first so that hooks can append to the member during the loop;
        // those entries are handled in the next round.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            if (!c || c->destroyed_) continue;
            engine_.sequences().stopAll(*c);
            SceneObject* o = c->object_;
            c->destroyed_ = true;
            // With destroyed_ already set, this takes the component out of the live state before
            // its destroy hook runs.
            if (o) o->refreshLiveness();
            HookCaller::onDestroy(*c);
            if (o) {
                // Erasing it here keeps a later remove() of the object, possibly in this same
                // round, from running the destroy hook again.
                auto& list = o->components_;
                list.erase(std::remove(list.begin(), list.end(), c), list.end());
                markStructureChanged();
            }
        }
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& w : objs)
            if (auto o = w.lock()) remove(*o);
    }
}

void World::clearScene() {
    // A copy, because remove() erases from roots_ while the loop runs.
    auto roots = roots_;
    for (auto& r : roots)
        if (!r->keepAlive_) remove(*r);
}

void World::clearAll() {
    auto roots = roots_;
    for (auto& r : roots) remove(*r);
    roots_.clear();
}

namespace {
// Depth first in hierarchy order; inactive objects (and what is below them) are skipped
// when `activeOnly`. Stops when `fn` returns false.
bool visitTree(SceneObject& o, bool activeOnly, const std::function<bool(SceneObject&)>& fn) {
    // Returning true skips this branch but lets the walk go on with the siblings; false would end
    // the whole walk.
    if (activeOnly && (!o.activeSelf() || o.isDestroyed())) return true;
    if (!fn(o)) return false;
    for (auto& c : o.children())
        if (!visitTree(*c, activeOnly, fn)) return false;
    return true;
}
}  // namespace

void World::visitAll(const std::function<bool(SceneObject&)>& fn) const {
    for (auto& r : roots_)
        if (!visitTree(*r, false, fn)) return;
}

void World::visitActive(const std::function<bool(SceneObject&)>& fn) const {
    for (auto& r : roots_)
        if (!visitTree(*r, true, fn)) return;
}

SceneObject* World::find(const std::string& name) const {
    SceneObject* found = nullptr;
    visitActive([&](SceneObject& o) {
        // Returning false on the first match ends the walk, so the earliest object in hierarchy
        // order wins; with no match the result is null.
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

SceneObject* World::findPath(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first || r->isDestroyed()) continue;
        if (slash == std::string::npos) return r.get();
        // For "Room/Door/Handle" the root must be "Room" and findChild() gets "Door/Handle". A
        // root that lacks the rest of the path does not end the search, as a later root may share
        // its name.
        if (SceneObject* o = r->findChild(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

SceneObject* World::findWithTag(const std::string& tag) const {
    SceneObject* found = nullptr;
    visitActive([&](SceneObject& o) {
        if (o.tag() == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    visitActive([&](SceneObject& o) {
        if (o.tag() == tag) out.push_back(&o);
        return true;
    });
    return out;
}

namespace {
void collectLive(const SceneObject& o, LiveComponents::List& out) {
    // An inactive or destroyed object hides everything below it, whatever the state of its
    // children.
    if (!o.activeSelf() || o.isDestroyed()) return;
    for (auto& c : o.components())
        if (c->isActiveAndEnabled()) out.push_back(c);
    for (auto& ch : o.children()) collectLive(*ch, out);
}
}  // namespace

LiveComponents World::liveComponents() const {
    if (!live_) {
        auto list = std::make_shared<LiveComponents::List>();
        // The previous count only sizes the reservation, so an outdated one costs a reallocation
        // or spare room, not a wrong list.
        list->reserve(lastLiveCount_);
        for (auto& r : roots_) collectLive(*r, *list);
        lastLiveCount_ = list->size();
        live_ = std::move(list);
    }
    return LiveComponents(live_);
}

}  // namespace eng
