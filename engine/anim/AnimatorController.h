// An animation controller asset (assets/anim/NAME.controller.json): named parameters, the
// states of one layer (each plays a clip) and the transitions between them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/LogOnce.h"

namespace eng {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double defaultValue = 0;  ///< bools and triggers as 0 / 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  ///< index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0;
    bool holds(double value) const;
};

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;  ///< may be empty: the state then only passes time
    float speed = 1;
    /// Seconds one pass of the state takes at speed 1 (an empty state counts as 1 s).
    float length() const { return clip && clip->length > 0 ? clip->length : 1.0f; }
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  ///< state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                ///< normalised time of the source state (1 = the end of its first pass)
    bool canTransitionToSelf = false;  ///< for "Any" transitions: may restart the state it leads to
};

class AnimatorController {
public:
    std::string name;
    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> transitions;  ///< in file order

    /// Reads and checks a controller document (and loads its clips); throws AnimationAssetError.
    static std::shared_ptr<AnimatorController> parse(const json& doc, const std::string& name, const std::string& file);

    int parameterIndex(const std::string& n) const;
    int stateIndex(const std::string& n) const;

    /// The transition to take now from `state`, or nullptr. "Any" transitions are tried
    /// first, then the state's own, each in file order; the first whose conditions hold
    /// (and whose exit time has come) wins.
    const AnimatorTransition* pick(int state, double normalizedTime, const std::vector<double>& values) const;

    /// Unknown parameter names asked for by the game, logged once per name.
    mutable LogOnce problems;

private:
    bool allows(const AnimatorTransition& t, int state, double normalizedTime, const std::vector<double>& values) const;
};

/// A controller named in a scene file (by its asset name; null allowed).
struct AnimatorControllerRef {
    std::shared_ptr<const AnimatorController> controller;
    explicit operator bool() const { return controller != nullptr; }
    const AnimatorController* operator->() const { return controller.get(); }
};

template <>
struct FieldTraits<AnimatorControllerRef> {
    static void read(const json& j, AnimatorControllerRef& v, LoadContext&);
    static json write(const AnimatorControllerRef& v) { return v ? json(v->name) : json(); }
};

}  // namespace eng
