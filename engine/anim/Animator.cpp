/*
 * Runs a controller's state machine on one object. ready() starts it lazily and is the gate for
 * reading or setting parameters, play() and advance(), so these work before the first frame.
 * running_ is the controller that state_, stateTime_, values_ and playback_ belong to; when it
 * differs from the assigned one, all of them start over. Each frame advance() moves the state's
 * time, fires events, takes at most one transition and applies the pose.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {

using Type = AnimatorParameterType;

const char* parameterTypeName(Type t) {
    switch (t) {
        case Type::Bool:
            return "bool";
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        case Type::Trigger:
            return "trigger";
    }
    return "?";
}

// Bools and triggers are both flags: either kind of call works on either.
bool accepts(const char* wanted, Type t) {
    const std::string w = wanted;
    if (w == "bool" || w == "trigger") return t == Type::Bool || t == Type::Trigger;
    return w == parameterTypeName(t);
}

}  // namespace

Animator::Animator(const Animator& o)
    : Component(o),
      Animated(),
      controller(o.controller),
      speed(o.speed),
      updateMode(o.updateMode),
      keepStateOnDisable(o.keepStateOnDisable) {}

// Const because getters call it too; the running state it fills in is a cache of the assigned
// controller. Assigning another controller restarts at the next call, with default parameter
// values and the default state.
bool Animator::ready() const {
    if (!controller) {
        if (!reportedNoController_ && object().activeInHierarchy())
            Log::error("Animator on \"" + object().path() + "\" has no controller");
        reportedNoController_ = true;
        return false;
    }
    if (running_ == controller.controller) return true;
    running_ = controller.controller;
    values_.clear();
    // values_[i] belongs to parameters[i]; parameter() and the conditions use that same index.
    for (const AnimatorParameter& p : running_->parameters) values_.push_back(p.defaultValue);
    enter(running_->defaultState);
    return true;
}

// Expects a valid state index and a set running_. Parameters are left alone, and a state may have
// no clip.
void Animator::enter(int state) const {
    state_ = state;
    stateTime_ = 0;
    playback_ = ClipPlayback(running_->states[static_cast<size_t>(state)].clip.clip, object());
}

// Returns -1 for no controller, an unknown name or a wrong type; set() then does nothing and get()
// gives 0. The problem list sits on the controller, so animators sharing it share the record of
// what was reported. The key "name|wanted" keeps a type error apart from an unknown name.
int Animator::parameter(const std::string& name, const char* wanted) const {
    if (!ready()) return -1;
    const int i = running_->parameterIndex(name);
    if (i < 0) {
        running_->problems.error(name, "Animator on \"" + object().path() + "\": controller \"" + running_->name +
                                           "\" has no parameter \"" + name + "\"");
        return -1;
    }
    const Type t = running_->parameters[static_cast<size_t>(i)].type;
    if (!accepts(wanted, t)) {
        running_->problems.error(name + "|" + wanted, "Animator on \"" + object().path() + "\": parameter \"" + name +
                                                          "\" of controller \"" + running_->name + "\" is a " +
                                                          parameterTypeName(t) + ", not a " + wanted);
        return -1;
    }
    return i;
}

// Every type is stored as a double: flags as 0 or 1, and an int without loss.
void Animator::set(const std::string& name, const char* wanted, double value) {
    const int i = parameter(name, wanted);
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

double Animator::get(const std::string& name, const char* wanted) const {
    const int i = parameter(name, wanted);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0;
}

void Animator::setBool(const std::string& name, bool value) { set(name, "bool", value ? 1 : 0); }
bool Animator::getBool(const std::string& name) const { return get(name, "bool") != 0; }
void Animator::setFloat(const std::string& name, float value) { set(name, "float", value); }
float Animator::getFloat(const std::string& name) const { return static_cast<float>(get(name, "float")); }
void Animator::setInteger(const std::string& name, int value) { set(name, "int", value); }
int Animator::getInteger(const std::string& name) const { return static_cast<int>(get(name, "int")); }
void Animator::setTrigger(const std::string& name) { set(name, "trigger", 1); }
void Animator::resetTrigger(const std::string& name) { set(name, "trigger", 0); }

// Enters the state at time 0 even if it is already current, without testing conditions or clearing
// triggers.
void Animator::play(const std::string& stateName) {
    if (!ready()) return;
    const int s = running_->stateIndex(stateName);
    if (s < 0) {
        running_->problems.error("state|" + stateName, "Animator on \"" + object().path() + "\": controller \"" +
                                                           running_->name + "\" has no state \"" + stateName + "\"");
        return;
    }
    enter(s);
}

std::string Animator::currentState() const {
    return ready() ? running_->states[static_cast<size_t>(state_)].name : std::string();
}

// Not wrapped: 3 s into a state of length 2 gives 1.5, so the whole part counts finished rounds.
double Animator::normalizedTime() const {
    if (!ready()) return 0;
    return stateTime_ / running_->states[static_cast<size_t>(state_)].length();
}

AnimatorParameterValues Animator::parameterValues() const {
    AnimatorParameterValues out{json::object()};
    if (!ready()) return out;
    for (size_t i = 0; i < running_->parameters.size(); ++i) {
        const AnimatorParameter& p = running_->parameters[i];
        const double v = values_[i];
        if (p.type == Type::Bool || p.type == Type::Trigger)
            out.values[p.name] = v != 0;
        else if (p.type == Type::Int)
            out.values[p.name] = static_cast<long long>(v);
        else
            out.values[p.name] = v;
    }
    return out;
}

void Animator::takeTransition(const AnimatorTransition& t) {
    // Only triggers named in this transition's conditions are used up; other triggers stay set for
    // a later one, and bools keep their value.
    for (const AnimatorCondition& c : t.conditions)
        if (running_->parameters[static_cast<size_t>(c.parameter)].type == Type::Trigger)
            values_[static_cast<size_t>(c.parameter)] = 0;
    enter(t.to);
}

void Animator::advance(float gameDelta, float realDelta) {
    if (!ready()) return;
    // With UnscaledTime the animator keeps moving while the clock scale is 0.
    const float delta = (updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta) * speed;
    const AnimatorState& state = running_->states[static_cast<size_t>(state_)];
    const double before = stateTime_;
    // A negative speed runs time backwards but stops at the start: 0.1 s less 0.3 s gives 0, not a
    // negative time.
    stateTime_ = std::max(0.0, stateTime_ + static_cast<double>(delta) * state.speed);
    playback_.fireEvents(before, stateTime_);
    if (!isActiveAndEnabled()) return;  // an event switched it off
    // Picked after the events, so parameters they set count in this frame. enter() has then reset
    // stateTime_ and playback_, and the lines below pose the new state at 0.
    if (const AnimatorTransition* t = running_->pick(state_, normalizedTime(), values_)) takeTransition(*t);
    const AnimationClip* clip = playback_.clip();
    if (clip) playback_.apply(clip->clipTime(stateTime_));
}

void Animator::onEnable() {
    // Dropping running_ makes the next ready() start afresh. The first enable is exempt, so
    // parameters set before it survive.
    if (everEnabled_ && !keepStateOnDisable) running_.reset();
    everEnabled_ = true;
    // Needed on each enable, because the module drops components that it finds switched off.
    if (auto* m = engine().module<AnimationModule>()) m->track(*this);
}

}  // namespace eng
