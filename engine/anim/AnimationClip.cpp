/*
 * Reads clip documents into curves and events, and samples them while they play. parse() checks
 * everything up front: key order, interpolation, event operations and the length, so playback can
 * rely on sorted, non-empty key lists. Each curve keeps its keys as JSON and, where they are one
 * to four numbers each, as floats too; sample() serves the first form and sampleNumbers() the
 * second, with the same search for the surrounding keys. clipTime() maps running time to a
 * position in the clip. Scene files reach clips through the FieldTraits reader at the end, which
 * asks AnimationAssets.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AssetPlace.h"
#include "engine/anim/CurveTarget.h"

namespace eng {
namespace {

bool isNumberList(const json& v) {
    return v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
}

bool blends(const json& a, const json& b) {
    if (a.is_number() && b.is_number()) return true;
    return isNumberList(a) && isNumberList(b) && a.size() == b.size();
}

// Relies on blends() having held for the pair: b is read with a's kind and a's length, without
// another check.
json blend(const json& a, const json& b, float t) {
    if (a.is_number()) return lerp(a.get<float>(), b.get<float>(), t);
    json out = json::array();
    for (size_t i = 0; i < a.size(); ++i) out.push_back(lerp(a[i].get<float>(), b[i].get<float>(), t));
    return out;
}

// A whole number fits a Float operation, but 2.0 does not fit an Int one. None wants null, which
// is also what an event without an argument carries.
bool argumentFits(MethodBinding::Arg kind, const json& a) {
    using A = MethodBinding::Arg;
    switch (kind) {
        case A::None:
            return a.is_null();
        case A::Int:
            return a.is_number_integer();
        case A::Float:
            return a.is_number();
        case A::Bool:
            return a.is_boolean();
        case A::Text:
            return a.is_string();
    }
    return false;
}

// Some registered component must offer the event's operation with a fitting argument; which
// component carries it is only known when the clip plays on an object.
void checkEventMethod(const AnimationEvent& e, const AssetPlace& place) {
    auto& registry = ComponentRegistry::instance();
    // Separates the two errors below: no component type knows the operation, or some do but none
    // takes this kind of argument.
    bool named = false;
    for (const std::string& type : registry.componentNames()) {
        const MethodBinding* m = registry.find(type)->method(e.method);
        if (!m) continue;
        named = true;
        if (argumentFits(m->arg, e.argument)) return;
    }
    if (!named) place.key("method").fail("no component type has an operation \"" + e.method + "\" that clips may call");
    place.key("argument").fail("no operation \"" + e.method + "\" takes " + describeJson(e.argument));
}

AnimationKey readKey(const json& k, const AssetPlace& place) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number())
        place.fail("expected a key [time, value], got " + describeJson(k));
    const float t = k[0].get<float>();
    // The finite test catches numbers beyond float range, such as 1e39, which pass the sign test.
    if (t < 0 || !std::isfinite(t)) place.fail("a key time must be 0 or more, got " + k[0].dump());
    return {t, k[1]};
}

AnimationCurve readCurve(const json& c, const AssetPlace& place) {
    place.onlyKeys(c, {"path", "component", "field", "keys", "interpolation"});
    AnimationCurve curve;
    curve.path = place.text(c, "path", "");
    curve.component = place.requiredText(c, "component");
    curve.field = place.requiredText(c, "field");
    // Splits at the first dot: "color.a" gives "color" and "a". Without a dot, substr(0, npos)
    // keeps the whole name and the channel stays empty.
    const size_t dot = curve.field.find('.');
    curve.baseField = curve.field.substr(0, dot);
    curve.channel = dot == std::string::npos ? "" : curve.field.substr(dot + 1);
    const json& keys = place.list(c, "keys");
    if (keys.empty()) place.key("keys").fail("a curve needs at least one key");
    for (size_t i = 0; i < keys.size(); ++i) {
        AnimationKey k = readKey(keys[i], place.key("keys").index(i));
        // Equal times are allowed, which lets a linear curve jump: of two inner keys at 1 s,
        // sampling at exactly 1 s takes the later.
        if (!curve.keys.empty() && k.time < curve.keys.back().time)
            place.key("keys").index(i).fail("keys must be in time order (" + std::to_string(k.time) +
                                            " s comes after " + std::to_string(curve.keys.back().time) + " s)");
        curve.keys.push_back(std::move(k));
    }
    bool numeric = true;
    // Comparing neighbours is enough, since an equal kind and length carries along the chain. A
    // single key has no neighbour, so the line after the loop tests the first key by itself.
    for (size_t i = 1; i < curve.keys.size(); ++i) numeric &= blends(curve.keys[i - 1].value, curve.keys[i].value);
    numeric &= curve.keys.front().value.is_number() || isNumberList(curve.keys.front().value);
    // Left out, the mode follows the keys: numbers blend, while text, flags or lists of differing
    // length hold until the next key.
    const std::string mode = place.text(c, "interpolation", numeric ? "linear" : "step");
    if (mode == "linear") {
        if (!numeric)
            place.key("interpolation")
                .fail("\"linear\" needs numbers or lists of numbers of one length in every key; use \"step\"");
        curve.linear = true;
    } else if (mode != "step") {
        place.key("interpolation").fail("expected \"linear\" or \"step\", got \"" + mode + "\"");
    }
    CurveTarget::validate(curve, place);
    curve.keepNumbers();
    return curve;
}

}  // namespace

json AnimationCurve::sample(float time) const {
    if (keys.empty()) return json();
    // These two exits also guard the search: past them, time lies strictly between the first and
    // last key, so both after - 1 and after point at real keys.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The last key at or before `time`.
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& a = *(after - 1);
    if (!linear) return a.value;
    const AnimationKey& b = *after;
    const float span = b.time - a.time;
    json v = blend(a.value, b.value, span > 0 ? (time - a.time) / span : 1.0f);
    // Keys 10 at 0 s and 20 at 2 s, sampled at 0.5 s, blend to 12.5 and round to 13; lround takes
    // halves away from zero.
    if (integral && v.is_number()) v = static_cast<long long>(std::lround(v.get<double>()));
    return v;
}

// All or nothing: one key that is text, has more than four numbers or differs in length empties
// the list and leaves width at 0. Keys [1,2,3] and [4,5] do so at the second key. Slots past width
// stay 0.
void AnimationCurve::keepNumbers() {
    width = 0;
    numbers.clear();
    int w = 0;
    for (const AnimationKey& k : keys) {
        const int kw = k.value.is_number() ? 1 : isNumberList(k.value) ? static_cast<int>(k.value.size()) : 0;
        if (kw < 1 || kw > 4 || (w && kw != w)) {
            numbers.clear();
            return;
        }
        w = kw;
        std::array<float, 4> n{};
        if (k.value.is_number())
            n[0] = k.value.get<float>();
        else
            for (int i = 0; i < kw; ++i) n[static_cast<size_t>(i)] = k.value[static_cast<size_t>(i)].get<float>();
        numbers.push_back(n);
    }
    width = w;
}

// numbers[i] belongs to keys[i], so the search runs over keys and the index is used for both. With
// no numbers, out is left untouched.
void AnimationCurve::sampleNumbers(float time, std::array<float, 4>& out) const {
    if (numbers.empty()) return;
    if (time <= keys.front().time) {
        out = numbers.front();
        return;
    }
    if (time >= keys.back().time) {
        out = numbers.back();
        return;
    }
    auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
    const size_t b = static_cast<size_t>(after - keys.begin()), a = b - 1;
    if (!linear) {
        out = numbers[a];
        return;
    }
    const float span = keys[b].time - keys[a].time;
    const float t = span > 0 ? (time - keys[a].time) / span : 1.0f;
    for (int i = 0; i < width; ++i) {
        const size_t j = static_cast<size_t>(i);
        out[j] = lerp(numbers[a][j], numbers[b][j], t);
        if (integral) out[j] = static_cast<float>(std::lround(out[j]));
    }
}

// At length 2 and elapsed 5, a looping clip stands at 1 and any other at 2. A loop lands on 0, not
// 2, at exactly one length. fmod needs a length above 0, which parse() demands of looping clips.
float AnimationClip::clipTime(double elapsed) const {
    if (elapsed <= 0) return 0;
    if (!loop) return static_cast<float>(std::min<double>(elapsed, length));
    return static_cast<float>(std::fmod(elapsed, static_cast<double>(length)));
}

std::shared_ptr<AnimationClip> AnimationClip::parse(const json& doc, const std::string& name, const std::string& file) {
    const AssetPlace top(file);
    top.onlyKeys(doc, {"length", "loop", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->file = file;
    clip->loop = top.flag(doc, "loop", false);
    const json& curves = top.list(doc, "curves");
    for (size_t i = 0; i < curves.size(); ++i) clip->curves.push_back(readCurve(curves[i], top.key("curves").index(i)));
    const json& events = top.list(doc, "events");
    for (size_t i = 0; i < events.size(); ++i) {
        const AssetPlace at = top.key("events").index(i);
        at.onlyKeys(events[i], {"time", "method", "argument"});
        AnimationEvent e;
        e.time = static_cast<float>(at.number(events[i], "time", 0));
        if (e.time < 0) at.key("time").fail("must be 0 or more");
        e.method = at.requiredText(events[i], "method");
        e.argument = events[i].contains("argument") ? events[i]["argument"] : json();
        checkEventMethod(e, at);
        clip->events.push_back(std::move(e));
    }
    // The latest key or event is the default length and the lower limit for a written one: a last
    // key at 1.5 s and an event at 2 s give 2. back() is valid because readCurve() refuses a curve
    // without keys.
    float last = 0;
    for (auto& c : clip->curves) last = std::max(last, c.keys.back().time);
    for (auto& e : clip->events) last = std::max(last, e.time);
    clip->length = static_cast<float>(top.number(doc, "length", last));
    if (clip->length < 0) top.key("length").fail("must be 0 or more");
    // The small margin keeps float rounding from rejecting a key placed right at the end.
    if (last > clip->length + 1e-6f)
        top.key("length").fail("a key or event at " + std::to_string(last) + " s lies past the length " +
                               std::to_string(clip->length) + " s");
    if (clip->loop && clip->length <= 0) top.key("loop").fail("a looping clip needs a length above 0");
    return clip;
}

const std::string& AnimationClipRef::name() const {
    // Static, so that the returned reference stays valid when there is no clip.
    static const std::string none;
    return clip ? clip->name : none;
}

void FieldTraits<AnimationClipRef>::read(const json& j, AnimationClipRef& v, LoadContext&) {
    if (j.is_null()) {
        v.clip.reset();
        return;
    }
    if (!j.is_string()) throw FieldError("expected the name of an animation clip, got " + describeJson(j));
    // The asset error is rethrown as the FieldError this reader also uses for a wrong type, with
    // its message kept.
    try {
        v.clip = AnimationAssets::clip(j.get<std::string>());
    } catch (const AnimationAssetError& e) {
        throw FieldError(e.what());
    }
}

}  // namespace eng
