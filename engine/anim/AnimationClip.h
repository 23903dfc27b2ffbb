// An animation clip asset (assets/anim/NAME.clip.json): curves that key fields of an
// object and its children over time, and events that call bound operations.
#pragma once

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/LogOnce.h"
#include "engine/core/Registry.h"

namespace eng {

struct AnimationKey {
    float time = 0;
    json value;
};

/// One animated value. `component` is a registered type name, "Transform" (localPosition,
/// localScale, localEuler) or "GameObject" (active); `field` may name one channel
/// ("color.a", "localPosition.y").
struct AnimationCurve {
    std::string path;  ///< child path from the animated object; "" = the object itself
    std::string component;
    std::string field;               ///< the whole field name as written ("color.a")
    std::string baseField;           ///< "color"
    std::string channel;             ///< "a", or "" for the whole value
    std::vector<AnimationKey> keys;  ///< in time order
    bool linear = false;             ///< numbers and lists of numbers blend; otherwise a key holds until the next
    bool integral = false;           ///< the field holds whole numbers: blended values are rounded
    /// Keys of one to four numbers each, also kept as floats (`width` of them per key; 0 when
    /// the keys are not numbers), so that sampling makes no JSON values.
    int width = 0;
    std::vector<std::array<float, 4>> numbers{};

    /// The value at `time` (before the first key: the first; after the last: the last).
    json sample(float time) const;
    /// The same for a curve of numbers (`width` > 0), into `out`.
    void sampleNumbers(float time, std::array<float, 4>& out) const;
    /// Fills `width` and `numbers` from the keys.
    void keepNumbers();
};

/// Calls `method` (with `argument`) on the first component of the animated object that has it.
struct AnimationEvent {
    float time = 0;
    std::string method;
    json argument;
};

class AnimationClip {
public:
    std::string name;
    std::string file;
    float length = 0;  ///< seconds; defaults to the last key or event
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    /// Reads and checks a clip document; throws AnimationAssetError naming file and place.
    static std::shared_ptr<AnimationClip> parse(const json& doc, const std::string& name, const std::string& file);

    /// Where in the clip a playback that has run `elapsed` seconds stands (wrapped for a
    /// looping clip, held at the end otherwise).
    float clipTime(double elapsed) const;

    /// Problems found while playing (missing child, a value a field refused), logged once each.
    mutable LogOnce problems;
};

/// A clip named in a scene file (by its asset name; null allowed).
struct AnimationClipRef {
    std::shared_ptr<const AnimationClip> clip;
    explicit operator bool() const { return clip != nullptr; }
    const AnimationClip* operator->() const { return clip.get(); }
    const std::string& name() const;
};

template <>
struct FieldTraits<AnimationClipRef> {
    static void read(const json& j, AnimationClipRef& v, LoadContext&);
    static json write(const AnimationClipRef& v) { return v ? json(v.name()) : json(); }
};

}  // namespace eng
