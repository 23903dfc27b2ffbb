// Scene objects: named, tagged things in the scene tree that carry components.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

/// A node of the scene tree. Owned by its parent (or by the World for roots); game code
/// keeps `Ref<SceneObject>` handles, which empty themselves when the object is destroyed.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    /// Physics layer, 0..31.
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its parents, and not destroyed.
    bool activeInHierarchy() const;
    /// Switches the object on or off. Hooks of it and its children run inside this call;
    /// switching off stops every sequence on its and its children's components.
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // ---- hierarchy ----
    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    /// First child whether active or not; nullptr when there is none.
    SceneObject* firstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    SceneObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// A descendant by "name/name/..." path, active or not.
    SceneObject* findChild(const std::string& path) const;
    /// Moves this object under `newParent` (nullptr: to the scene root), keeping its world
    /// position unless `keepWorld` is false.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    SceneObject& root();
    /// "A**/A*" style path from the root.
    std::string path() const;

    // ---- components ----
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// Attaches a component made elsewhere (scene loading, copies).
    void attach(std::shared_ptr<Component> c);
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !c->isDestroyed()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !c->isDestroyed()) out.push_back(p);
        return out;
    }
    template <class T>
    T* getComponentInChildren() const {
        if (auto p = getComponent<T>()) return p;
        for (auto& ch : children_)
            if (auto p = ch->getComponentInChildren<T>()) return p;
        return nullptr;
    }
    /// Component by its registered type name ("Grid"), or nullptr.
    Component* getComponentByName(const std::string& typeName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<SceneObject> ref() { return Ref<SceneObject>(shared_from_this()); }
    World& world() const { return *world_; }
    bool isDestroyed() const { return destroyed_; }
    bool isDestroyPending() const { return destroyPending_; }
    /// Marked (on its root) to survive scene changes.
    bool survivesSceneChange() const;

private:
    friend class World;
    friend class Component;
    void refreshLiveness();  // brings each component's live state in line with the flags
    void collectSubtree(std::vector<SceneObject*>& out);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool keepAlive_ = false;
    bool inScene_ = false;  // false while being built by a loader or a copy
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

/// A Ref to whatever object or component `p` points at (empty for nullptr).
template <class T>
Ref<T> refTo(T* p) {
    if (!p) return {};
    return Ref<T>(std::dynamic_pointer_cast<T>(p->shared_from_this()));
}

}  // namespace eng
