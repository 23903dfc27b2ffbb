#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/HookCaller.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return Engine::current(); }

const std::string& Component::typeName() const {
    static const std::string unnamed = "Component";
    if (type_) return type_->name;
    if (auto* t = ComponentRegistry::instance().find(typeid(*this))) return t->name;
    return unnamed;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_) object_->refreshLiveness();
}

SequenceId Component::startSequence(Sequence seq, std::string name) {
    if (!object_ || !object_->activeInHierarchy() || destroyed_) {
        Log::error("cannot start sequence " + (name.empty() ? std::string("(unnamed)") : "\"" + name + "\"") + " on " +
                   typeName() + (object_ ? " of \"" + object_->name() + "\"" : std::string()) +
                   ": the object is not active");
        return 0;
    }
    return engine().sequences().start(*this, std::move(seq), std::move(name));
}

void Component::stopSequence(const std::string& name) { engine().sequences().stopNamed(*this, name); }
void Component::stopSequence(SequenceId id) { engine().sequences().stop(id); }
void Component::stopAllSequences() { engine().sequences().stopAll(*this); }
bool Component::isSequenceRunning(const std::string& name) const { return engine().sequences().isRunning(*this, name); }

void HookCaller::report(Component& c, const char* hook, const char* what) {
    Log::error(c.typeName() + " on \"" + (c.object_ ? c.object_->name() : std::string("?")) + "\", " + hook + ": " +
               what);
}

void HookCaller::contact(Component& c, bool trigger, ContactPhase phase, const Collision& col) {
    call(c, trigger ? "trigger" : "contact", [&] {
        if (trigger) {
            if (phase == ContactPhase::Enter)
                c.onTriggerEnter(col);
            else if (phase == ContactPhase::Stay)
                c.onTriggerStay(col);
            else
                c.onTriggerExit(col);
        } else {
            if (phase == ContactPhase::Enter)
                c.onContactEnter(col);
            else if (phase == ContactPhase::Stay)
                c.onContactStay(col);
            else
                c.onContactExit(col);
        }
    });
}

}  // namespace eng
