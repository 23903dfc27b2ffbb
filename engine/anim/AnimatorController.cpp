/*
 * Turns a controller document into parameters, states and transitions, and picks the transition to
 * take from a given state. Reading goes in a fixed order, parameters, then states, then
 * transitions, because conditions keep parameter indices and transitions keep state indices, so
 * the names must already be in the lists. The first problem found throws with the file and the
 * place in it, so no half-read controller is returned. At run time pick tries transitions through
 * allows, which hands each condition the value stored at its parameter's index.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AssetPlace.h"

namespace eng {
namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// All four types end up as a double, so one vector of values can serve every parameter. Without a
// default the value stays 0, which reads as false for a bool or trigger.
AnimatorParameter readParameter(const std::string& name, const json& p, const AssetPlace& place) {
    place.onlyKeys(p, {"type", "default"});
    AnimatorParameter out;
    out.name = name;
    const std::string type = place.requiredText(p, "type");
    if (type == "bool")
        out.type = Type::Bool;
    else if (type == "float")
        out.type = Type::Float;
    else if (type == "int")
        out.type = Type::Int;
    else if (type == "trigger")
        out.type = Type::Trigger;
    else
        place.key("type").fail("expected bool, float, int or trigger, got \"" + type + "\"");
    if (!p.contains("default")) return out;
    const json& d = p["default"];
    // An int needs a JSON integer, so 2 fits and 2.0 does not; a float takes either.
    const bool fits = (out.type == Type::Bool || out.type == Type::Trigger) ? d.is_boolean()
                      : out.type == Type::Int                               ? d.is_number_integer()
                                                                            : d.is_number();
    if (!fits) place.key("default").fail("does not fit a " + type + " parameter: " + describeJson(d));
    out.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0 : 0.0) : d.get<double>();
    return out;
}

AnimatorCondition readCondition(const AnimatorController& c, const json& j, const AssetPlace& place) {
    place.onlyKeys(j, {"parameter", "mode", "threshold"});
    AnimatorCondition out;
    const std::string param = place.requiredText(j, "parameter");
    // Looked up once and kept as an index, so parameters must not be reordered or removed after
    // conditions have been read.
    out.parameter = c.parameterIndex(param);
    if (out.parameter < 0) place.key("parameter").fail("no parameter \"" + param + "\" in this controller");
    const Type type = c.parameters[static_cast<size_t>(out.parameter)].type;
    const std::string mode = place.requiredText(j, "mode");
    static const std::pair<const char*, Mode> modes[] = {{"If", Mode::If},           {"IfNot", Mode::IfNot},
                                                         {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                         {"Equals", Mode::Equals},   {"NotEqual", Mode::NotEqual}};
    bool known = false;
    for (auto& [n, m] : modes)
        if (mode == n) out.mode = m, known = true;
    if (!known) place.key("mode").fail("expected If, IfNot, Greater, Less, Equals or NotEqual, got \"" + mode + "\"");
    const bool flagMode = out.mode == Mode::If || out.mode == Mode::IfNot;
    // The pairing of type and mode is settled here, so holds can compare plain doubles without
    // knowing the parameter's type.
    if (type == Type::Trigger && out.mode != Mode::If) place.key("mode").fail("a trigger is tested with If only");
    if (type == Type::Bool && !flagMode) place.key("mode").fail("a bool is tested with If or IfNot");
    if ((type == Type::Float || type == Type::Int) && flagMode)
        place.key("mode").fail("a number is tested with Greater, Less, Equals or NotEqual");
    if (type == Type::Float && (out.mode == Mode::Equals || out.mode == Mode::NotEqual))
        place.key("mode").fail("a float is tested with Greater or Less (Equals and NotEqual are for ints)");
    // If and IfNot compare with zero, so a threshold given with them is accepted by onlyKeys but
    // not read or checked.
    if (flagMode) return out;
    if (!j.contains("threshold")) place.fail("\"threshold\" is missing");
    out.threshold = place.number(j, "threshold", 0);
    // An int never equals 2.5, so Equals could not hold and NotEqual would always hold. Greater
    // and Less may use a fraction: Greater 2.5 holds from 3 upwards.
    if (type == Type::Int && (out.mode == Mode::Equals || out.mode == Mode::NotEqual) &&
        std::floor(out.threshold) != out.threshold)
        place.key("threshold").fail("an int is compared with a whole number");
    return out;
}

void readStates(AnimatorController& c, const json& layer, const AssetPlace& place) {
    const json& states = place.list(layer, "states");
    if (states.empty()) place.key("states").fail("a layer needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const AssetPlace at = place.key("states").index(i);
        at.onlyKeys(states[i], {"name", "clip", "speed"});
        AnimatorState s;
        s.name = at.requiredText(states[i], "name");
        if (s.name == "Any") at.key("name").fail("\"Any\" stands for every state and cannot name one");
        // Searches only the states stored so far, and this one is stored at the end of the pass,
        // so a match is a real duplicate.
        if (c.stateIndex(s.name) >= 0) at.key("name").fail("a second state named \"" + s.name + "\"");
        s.speed = static_cast<float>(at.number(states[i], "speed", 1));
        const std::string clip = at.text(states[i], "clip", "");
        if (!clip.empty()) {
            try {
                s.clip.clip = AnimationAssets::clip(clip);
            } catch (const AnimationAssetError& e) {
                at.key("clip").fail(e.what());
            }
        }
        c.states.push_back(std::move(s));
    }
    // front() is valid because an empty list has already failed. Without a defaultState the first
    // state in the list is used.
    const std::string def = place.text(layer, "defaultState", c.states.front().name);
    c.defaultState = c.stateIndex(def);
    if (c.defaultState < 0) place.key("defaultState").fail("no state \"" + def + "\"");
}

void readTransitions(AnimatorController& c, const json& layer, const AssetPlace& place) {
    const json& list = place.list(layer, "transitions");
    for (size_t i = 0; i < list.size(); ++i) {
        const AssetPlace at = place.key("transitions").index(i);
        const json& j = list[i];
        at.onlyKeys(j, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"});
        AnimatorTransition t;
        const std::string from = at.requiredText(j, "from"), to = at.requiredText(j, "to");
        // kAnyState and stateIndex's not-found result are both -1, so "Any" is recognised by name
        // first; otherwise a misspelt state would pass as a transition from every state.
        t.from = from == "Any" ? AnimatorTransition::kAnyState : c.stateIndex(from);
        if (from != "Any" && t.from < 0) at.key("from").fail("no state \"" + from + "\"");
        t.to = c.stateIndex(to);
        if (t.to < 0) at.key("to").fail("no state \"" + to + "\"");
        const json& conds = at.list(j, "conditions");
        for (size_t k = 0; k < conds.size(); ++k)
            t.conditions.push_back(readCondition(c, conds[k], at.key("conditions").index(k)));
        t.hasExitTime = at.flag(j, "hasExitTime", false);
        // Read and range-checked even without hasExitTime, but allows looks at it only when that
        // flag is set.
        t.exitTime = static_cast<float>(at.number(j, "exitTime", 1));
        if (t.exitTime < 0) at.key("exitTime").fail("must be 0 or more");
        t.canTransitionToSelf = at.flag(j, "canTransitionToSelf", false);
        if (t.conditions.empty() && !t.hasExitTime)
            at.fail("a transition needs conditions or an exit time, or it would be taken every frame");
        c.transitions.push_back(std::move(t));
    }
}

}  // namespace

// Greater and Less are strict: at threshold 5, a value of 5 passes neither. Exact equality works
// because readCondition admits Equals and NotEqual only for ints with a whole threshold.
bool AnimatorCondition::holds(double value) const {
    switch (mode) {
        case Mode::If:
            return value != 0;
        case Mode::IfNot:
            return value == 0;
        case Mode::Greater:
            return value > threshold;
        case Mode::Less:
            return value < threshold;
        case Mode::Equals:
            return value == threshold;
        case Mode::NotEqual:
            return value != threshold;
    }
    return false;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const json& doc, const std::string& name,
                                                              const std::string& file) {
    const AssetPlace top(file);
    top.onlyKeys(doc, {"parameters", "layers"});
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->file = file;
    if (doc.contains("parameters")) {
        const json& params = doc["parameters"];
        if (!params.is_object()) top.key("parameters").fail("expected {\"Name\": {\"type\": ..., \"default\": ...}}");
        // The default nlohmann object is sorted by key, so parameter indices follow name order,
        // not file order.
        for (auto it = params.begin(); it != params.end(); ++it)
            c->parameters.push_back(readParameter(it.key(), it.value(), top.key("parameters").key(it.key())));
    }
    // A missing list comes back empty, so the count check reports it as 0 layers, and layers[0] is
    // present further down.
    const json& layers = top.list(doc, "layers");
    if (layers.size() != 1) top.key("layers").fail("expected exactly one layer, got " + std::to_string(layers.size()));
    const AssetPlace layer = top.key("layers").index(0);
    layer.onlyKeys(layers[0], {"name", "states", "defaultState", "transitions"});
    readStates(*c, layers[0], layer);
    readTransitions(*c, layers[0], layer);
    return c;
}

int AnimatorController::parameterIndex(const std::string& n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(const std::string& n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::allows(const AnimatorTransition& t, int state, double normalizedTime,
                                const std::vector<double>& values) const {
    // A condition that stays true would otherwise restart the state on every check. Only "Any"
    // transitions are held back; one whose from and to name the same state ignores the flag.
    if (t.from == AnimatorTransition::kAnyState && t.to == state && !t.canTransitionToSelf) return false;
    // The small margin absorbs rounding: for an exit time of 1, 0.9999995 already counts as
    // reached. There is no upper limit, so the test stays true as the time grows.
    if (t.hasExitTime && normalizedTime + 1e-6 < t.exitTime) return false;
    // values needs one entry per parameter in the controller's order; the index is not checked.
    // With no conditions the loop passes and the exit time alone decides.
    for (const AnimatorCondition& c : t.conditions)
        if (!c.holds(values[static_cast<size_t>(c.parameter)])) return false;
    return true;
}

// The result points into transitions, so it is valid only while the controller lives and that list
// is unchanged.
const AnimatorTransition* AnimatorController::pick(int state, double normalizedTime,
                                                   const std::vector<double>& values) const {
    for (const AnimatorTransition& t : transitions)
        if (t.from == AnimatorTransition::kAnyState && allows(t, state, normalizedTime, values)) return &t;
    for (const AnimatorTransition& t : transitions)
        if (t.from == state && allows(t, state, normalizedTime, values)) return &t;
    return nullptr;
}

void FieldTraits<AnimatorControllerRef>::read(const json& j, AnimatorControllerRef& v, LoadContext&) {
    if (j.is_null()) {
        v.controller.reset();
        return;
    }
    if (!j.is_string()) throw FieldError("expected the name of an animation controller, got " + describeJson(j));
    try {
        v.controller = AnimationAssets::controller(j.get<std::string>());
    } catch (const AnimationAssetError& e) {
        // Rethrown as FieldError, the same type a wrong JSON value gives, so callers have one kind
        // to handle.
        throw FieldError(e.what());
    }
}

}  // namespace eng
