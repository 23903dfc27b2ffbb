// Animator: plays an animation controller on its object. The game sets named parameters;
// after the late ticks of each frame the animator takes at most one transition whose
// conditions hold, advances the current state and writes its clip's values.
//
// Triggers stay set until a transition that tests them is taken (that transition consumes
// every trigger it tests) or until resetTrigger: a trigger set while no transition can use
// it waits for one. Unknown parameter names and wrong parameter types are logged once per
// controller and name, and otherwise ignored (reads give false / 0).
//
// Switching the object (or the animator) off and on again starts the controller afresh:
// default state, default parameter values, unless keepStateOnDisable is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace eng {

enum class AnimatorUpdateMode {
    Normal,        ///< game time: stands still while the clock scale is 0
    UnscaledTime,  ///< real time: title cards and result panels animate while the game is paused
};

/// Parameter values as a JSON object (name -> value), for scripts.
struct AnimatorParameterValues {
    json values;
};

template <>
struct FieldTraits<AnimatorParameterValues> {
    static void read(const json&, AnimatorParameterValues&, LoadContext&) {
        throw FieldError("parameters are set by the game, not by scene files");
    }
    static json write(const AnimatorParameterValues& v) { return v.values; }
};

class Animator : public Component, public Animated {
public:
    AnimatorControllerRef controller;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    Animator() = default;
    /// Copies the settings, not the running state.
    Animator(const Animator& o);

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);

    /// Jumps to the state `stateName` at its start (logged and ignored when unknown).
    void play(const std::string& stateName);
    /// Name of the current state ("" without a controller).
    std::string currentState() const;
    /// Time in the current state in passes of its clip (1.5 = half way through the second pass).
    double normalizedTime() const;
    /// Every parameter's current value.
    AnimatorParameterValues parameterValues() const;

    void advance(float gameDelta, float realDelta) override;

    // Bound operations (scene files, animation events): one text argument each.
    void setTriggerOp(std::string name) { setTrigger(name); }
    void resetTriggerOp(std::string name) { resetTrigger(name); }
    void playOp(std::string state) { play(state); }

protected:
    void onEnable() override;

private:
    bool ready() const;
    int parameter(const std::string& name, const char* wanted) const;
    void set(const std::string& name, const char* wanted, double value);
    double get(const std::string& name, const char* wanted) const;
    void enter(int state) const;
    void takeTransition(const AnimatorTransition& t);

    // Running state, brought in line with `controller` whenever it is asked for.
    mutable std::shared_ptr<const AnimatorController> running_;
    mutable std::vector<double> values_;
    mutable int state_ = -1;
    mutable double stateTime_ = 0;  // seconds into the state, after the speeds
    mutable ClipPlayback playback_;
    bool everEnabled_ = false;
    mutable bool reportedNoController_ = false;
};

}  // namespace eng
