// The open scene's tree of objects, plus the objects that survive scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace eng {

class Engine;

/// A snapshot of the live components in hierarchy order. It shares the world's cached list,
/// so taking one costs nothing while the scene does not change; a change makes the world
/// build a new list and leaves this one as it was, safe to iterate while hooks run.
class LiveComponents {
public:
    using List = std::vector<std::shared_ptr<Component>>;
    explicit LiveComponents(std::shared_ptr<const List> list) : list_(std::move(list)) {}
    List::const_iterator begin() const { return list_->begin(); }
    List::const_iterator end() const { return list_->end(); }
    size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    const std::shared_ptr<Component>& operator[](size_t i) const { return (*list_)[i]; }

private:
    std::shared_ptr<const List> list_;
};

/// Owns every live scene object. Creation and activation hooks run at once; destroys are
/// queued and carried out at the end of the frame.
class World {
public:
    explicit World(Engine& engine) : engine_(engine) {}
    ~World();
    World(const World&) = delete;

    /// A new empty object, active, at the root or under `parent`.
    SceneObject& create(const std::string& name, SceneObject* parent = nullptr);
    /// A copy of `tmpl` (and its children, with references inside the copy pointing into
    /// the copy) at world position `pos`, under `parent` or at the root. The copy is active
    /// when the template is active itself; its hooks run inside this call.
    SceneObject& instantiate(const SceneObject& tmpl, Vec3 pos, SceneObject* parent = nullptr);
    /// Queues the object (and its children) for removal at the end of the frame.
    void destroy(SceneObject& obj);
    /// Queues a single component for removal at the end of the frame.
    void destroy(Component& c);
    /// Marks the root of `obj` to survive scene changes.
    void keepAcrossScenes(SceneObject& obj);

    /// Active objects of the open scene and the surviving ones, in hierarchy order.
    SceneObject* find(const std::string& name) const;
    /// An object by "root/child/..." path whether active or not (roots searched in order).
    SceneObject* findPath(const std::string& path) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    /// First live component of type T on an active object, in hierarchy order.
    template <class T>
    T* findComponent() const {
        T* found = nullptr;
        visitActive([&](SceneObject& o) {
            if (!found) found = o.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        visitActive([&](SceneObject& o) {
            for (T* c : o.getComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }

    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }
    /// Visits active objects depth-first in hierarchy order; stop by returning false.
    void visitActive(const std::function<bool(SceneObject&)>& fn) const;
    /// Visits every object (active or not) depth-first; stop by returning false.
    void visitAll(const std::function<bool(SceneObject&)>& fn) const;
    /// Live components in hierarchy order (a snapshot, safe to iterate while hooks run).
    /// Rebuilt only after a component went live or stopped being live, or objects moved in
    /// the tree.
    LiveComponents liveComponents() const;
    /// Bumped whenever the set or order of live components may have changed (activation,
    /// enabling, adding, destroying, reparenting): caches of the tree compare it.
    uint64_t structureVersion() const { return structureVersion_; }
    /// Called by objects and components when the tree or a live state changed. The cached
    /// list goes at once: it must not keep removed components alive (handles to them empty
    /// themselves when the last owner lets go).
    void markStructureChanged() {
        ++structureVersion_;
        live_.reset();
    }

    // ---- used by the engine and the scene-file reader ----
    /// Adds a fully built tree at the root and activates it (hooks run).
    void adopt(std::shared_ptr<SceneObject> root);
    /// Adds several trees (the roots of one scene file) at the root, then activates them in
    /// order: every object of the file is in the scene before the first hook runs, so a
    /// creation hook's physics query sees colliders further down the file.
    void adoptAll(const std::vector<std::shared_ptr<SceneObject>>& roots);
    /// Makes a detached object for a loader to fill; it joins the scene through adopt().
    std::shared_ptr<SceneObject> makeDetached(const std::string& name);
    /// Carries out the queued destroys (frame step 8).
    void flushDestroys();
    /// Removes every object not marked to survive (a scene change).
    void clearScene();
    /// Removes everything (engine shutdown).
    void clearAll();
    Engine& engine() const { return engine_; }

    /// Called for each object as it leaves the world (physics drops its bodies).
    std::vector<std::function<void(SceneObject&)>> onObjectRemoved;

private:
    friend class SceneObject;
    void remove(SceneObject& obj);
    void detachFromParent(SceneObject& obj, std::shared_ptr<SceneObject>& holder);
    void activateTree(SceneObject& root);

    Engine& engine_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    std::vector<std::weak_ptr<SceneObject>> pendingObjects_;
    std::vector<std::weak_ptr<Component>> pendingComponents_;
    uint64_t structureVersion_ = 1;
    mutable std::shared_ptr<const LiveComponents::List> live_;  // built on demand
    mutable size_t lastLiveCount_ = 64;
};

}  // namespace eng
