/*
 * Turns the JSON form of a bound call into a target and a method binding, and runs that call
 * later. Reading settles what can be known at load time: the type, the method name and the kind of
 * argument. When the JSON names no object, only the type name is kept, and each invoke searches
 * the active objects anew. Copies of a template get their target redirected through the remap
 * table.
 */
#include "engine/core/MethodCall.h"

#include "engine/core/Engine.h"
#include "engine/core/HookCaller.h"
#include "engine/core/Log.h"

namespace eng {

void MethodCall::invoke() const {
    Component* c = target.get();
    // A type name here means that no component was fixed at load, so the search decides and target
    // is not consulted.
    if (!findType.empty()) {
        c = nullptr;
        Engine::current().world().visitActive([&](SceneObject& o) {
            for (auto& comp : o.components())
                if (comp->isActiveAndEnabled() && comp->typeName() == findType) {
                    c = comp.get();
                    // Leaves the component loop at once, so the first match in component order
                    // wins within an object.
                    return false;
                }
            return true;
        });
        if (!c) {
            // The method is tested here because its own null check comes only further down.
            Log::error("no live " + findType + " to call " + (method ? method->name : std::string("?")));
            return;
        }
    }
    // Catches a destroyed target as well as a MethodCall that was never filled by read.
    if (!c || !method) {
        Log::error("a bound call has lost its target" + (method ? " (" + method->name + ")" : std::string()));
        return;
    }
    HookCaller::call(*c, method->name.c_str(), [&] { method->invoke(*c, argument); });
}

// Every check comes before the first assignment to v, so a FieldError leaves the previous value of
// v untouched.
void FieldTraits<MethodCall>::read(const json& j, MethodCall& v, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("component") || !j.contains("method") ||
        (j.contains("object") && !j["object"].is_string()) || !j["component"].is_string() || !j["method"].is_string())
        throw FieldError("expected {\"object\": PATH, \"component\": TYPE, \"method\": NAME}, got " + describeJson(j));
    // Unknown keys are refused so that a misspelt "argument" is reported instead of silently
    // dropped.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "object" && it.key() != "component" && it.key() != "method" && it.key() != "argument")
            throw FieldError("unknown key \"" + it.key() + "\" in a bound call");
    const std::string type = j["component"].get<std::string>(), name = j["method"].get<std::string>();
    Component* c = nullptr;
    const ComponentType* ct = ComponentRegistry::instance().find(type);
    if (j.contains("object")) {
        const std::string path = j["object"].get<std::string>();
        SceneObject* o = ctx.resolveObject(path);
        if (!o) throw FieldError("no object \"" + path + "\" in " + ctx.fileName());
        c = o->getComponentByName(type);
        if (!c) throw FieldError("object \"" + path + "\" has no " + type);
        // Replaces the entry found by name with the type the component itself reports, so the
        // method is looked up on the actual instance.
        ct = c->type();
    } else if (!ct) {
        throw FieldError("no component type \"" + type + "\"");
    }
    const MethodBinding* m = ct ? ct->method(name) : nullptr;
    if (!m) throw FieldError(type + " has no operation \"" + name + "\" that scenes may call");
    // A missing argument and an explicit null both become null, which only a method without
    // argument accepts.
    json arg = j.contains("argument") ? j["argument"] : json();
    using A = MethodBinding::Arg;
    // The kinds must match, except that a Float also takes a whole number: 3 fits a Float, but 2.5
    // does not fit an Int.
    const bool fits = (m->arg == A::None && arg.is_null()) || (m->arg == A::Int && arg.is_number_integer()) ||
                      (m->arg == A::Float && arg.is_number()) || (m->arg == A::Bool && arg.is_boolean()) ||
                      (m->arg == A::Text && arg.is_string());
    if (!fits)
        throw FieldError(type + "." + name + " takes " +
                         (m->arg == A::None    ? std::string("no argument")
                          : m->arg == A::Int   ? std::string("a whole number")
                          : m->arg == A::Float ? std::string("a number")
                          : m->arg == A::Bool  ? std::string("true or false")
                                               : std::string("a text")) +
                         ", got " + describeJson(arg));
    v.target = refTo(c);
    v.findType = c ? std::string() : type;
    // This points into the type's methods vector, so methods must be bound before scene files are
    // read; adding or replacing one later can move the entries.
    v.method = m;
    v.argument = arg;
}

json FieldTraits<MethodCall>::write(const MethodCall& v) {
    json j;
    // A call found by type gets no "object" key, which is also how read tells the two forms apart.
    // A fixed target that is gone is written as null.
    if (v.findType.empty()) j["object"] = v.target ? json(v.target.get()->object().name()) : json();
    j["component"] = !v.findType.empty() ? json(v.findType) : v.target ? json(v.target.get()->typeName()) : json();
    j["method"] = v.method ? json(v.method->name) : json();
    if (!v.argument.is_null()) j["argument"] = v.argument;
    return j;
}

void FieldTraits<MethodCall>::remap(MethodCall& v, const RemapTable& t) {
    if (!v.target) return;
    auto it = t.components.find(v.target.get());
    // A target missing from the table lies outside the copied template and stays shared with it.
    if (it != t.components.end()) v.target = refTo(it->second);
}

}  // namespace eng
