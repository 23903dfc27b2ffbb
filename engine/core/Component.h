// Component: the unit of game behaviour. Every hook a component may implement, and
// exactly when the engine calls it, is stated here; the frame order is in Engine.h.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {

class SceneObject;
class Transform;
class Engine;
struct ComponentType;

/// What a contact or trigger hook is told about the other side.
struct Collision {
    Ref<SceneObject> other;              ///< the other collider's scene object
    Component* otherCollider = nullptr;  ///< the other collider component (valid during the call)
    std::string otherTag;                ///< tag of the other object
    Vec2 point{};                        ///< a contact point in world units (solid contacts only)
    Vec2 relativeVelocity{};
};

/// Base of all components. Hooks are optional; the defaults do nothing.
///
/// | hook                 | when |
/// |----------------------|------|
/// | onCreate             | once, the first time the object is active in the scene (scene load,
/// |                      | copy from a template, or first activation if stored inactive); also
/// |                      | for a disabled component |
/// | onEnable / onDisable | each time the component becomes active-and-enabled / stops being so
/// |                      | (object switched on/off, `setEnabled`, destroy), synchronously inside
/// |                      | the call that caused it; a destroy runs it when the object is removed
/// |                      | at the end of the frame |
/// | beforeFirstFrame     | once, before its first frame tick, if active and enabled then |
/// | frameTick, lateTick  | every frame while active and enabled |
/// | physicsTick          | every fixed step of 0.02 s of game time (none while the clock scale is 0) |
/// | onContact* / onTrigger* | after each physics step, for both objects (enter, stay, exit) |
/// | onObjectTouch        | a press began on this object's collider and no UI widget caught it |
/// | onDestroy            | the object (or this component) is being removed |
///
/// Exceptions thrown by a hook are caught by the engine and logged; the frame goes on.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    /// Copies make template copies: only the enabled flag and the derived fields are copied.
    Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    bool enabled() const { return enabled_; }
    /// Enables or disables the component; runs onEnable/onDisable at once when that changes
    /// whether it is live. Disabling does not stop its sequences.
    void setEnabled(bool on);
    /// Active in the scene and enabled.
    bool isActiveAndEnabled() const { return live_; }

    SceneObject& object() const { return *object_; }
    /// False until the component is attached to a scene object.
    bool hasObject() const { return object_ != nullptr; }
    Transform& transform() const;
    Engine& engine() const;
    /// Name of the component's registered type ("Grid"), or "Component" if unregistered.
    const std::string& typeName() const;
    const ComponentType* type() const { return type_; }
    bool isDestroyed() const { return destroyed_; }

    /// Starts a sequence on this component; it runs at once up to its first wait. Refused
    /// (logged) when the object is not active in the scene. `name` is for stopSequence.
    SequenceId startSequence(Sequence seq, std::string name = {});
    SequenceId startSequence(std::string name, Sequence seq) { return startSequence(std::move(seq), std::move(name)); }
    /// Stops every sequence of this component started under `name`.
    void stopSequence(const std::string& name);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    bool isSequenceRunning(const std::string& name) const;

    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void beforeFirstFrame() {}
    virtual void frameTick() {}
    virtual void lateTick() {}
    virtual void physicsTick() {}
    virtual void onObjectTouch() {}
    virtual void onContactEnter(const Collision&) {}
    virtual void onContactStay(const Collision&) {}
    virtual void onContactExit(const Collision&) {}
    virtual void onTriggerEnter(const Collision&) {}
    virtual void onTriggerStay(const Collision&) {}
    virtual void onTriggerExit(const Collision&) {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class Engine;
    friend class HookCaller;
    friend class ComponentRegistry;

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace eng
