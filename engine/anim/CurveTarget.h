// What one curve of a clip writes to on a given object: a transform value, the object's
// active flag, a component's enabled flag, or any registered field of a component (through
// the registry's field bindings, so clips need no knowledge of the component's code).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Registry.h"

namespace eng {

class AssetPlace;
struct AnimationCurve;

class CurveTarget {
public:
    /// Checks at load that the curve's component and field exist and that every key fits
    /// the field; marks whole-number fields. Throws AnimationAssetError.
    static void validate(AnimationCurve& curve, const AssetPlace& place);

    /// The curve's target under `root`; nullopt with the reason when the child or the
    /// component is missing.
    static std::optional<CurveTarget> bind(SceneObject& root, const AnimationCurve& curve, std::string& why);

    /// The registered type of `c`, also for components added in code rather than by a scene file.
    static const ComponentType* typeOf(const Component& c);

    /// Writes one sampled value (one channel when the curve names one). Throws FieldError
    /// or MissingReference when the value does not fit or the target is gone.
    void write(const json& value) const;
    /// Whether writeNumbers() takes this curve's samples: the target is a transform value
    /// or a field of floats, and the curve's keys are numbers that fit it.
    bool takesNumbers() const { return numbers_ != Numbers::None; }
    /// Writes `width` sampled numbers straight into the target (no JSON). Throws
    /// MissingReference when the target is gone.
    void writeNumbers(const std::array<float, 4>& v) const;

private:
    enum class Numbers { None, Transform, Floats };
    Numbers numbers_ = Numbers::None;
    int channelIndex_ = -1;  // -1: the whole value
    int width_ = 0;
    Vec3 (Transform::*transformGet_)() const = nullptr;
    void (Transform::*transformSet_)(Vec3) = nullptr;
    bool euler_ = false;  // a single number keys the z of localEuler
    Transform* transform_ = nullptr;
    float* floats_ = nullptr;  // inside the component
    std::function<json()> get_;
    std::function<void(const json&)> set_;
    std::string channel_;
    Ref<SceneObject> object_;
    Ref<Component> component_;  // unused by Transform and GameObject curves
    bool needsComponent_ = false;
};

}  // namespace eng
