/*
 * Plays one clip on one object: the constructor binds curves to fields, apply writes them at a
 * clip time, and fireEvents calls the operations due in a stretch of playing time. The two clocks
 * differ: apply samples at a time within the clip, while fireEvents takes a time that keeps
 * counting across passes. A binding that throws on a write is marked broken and left out from then
 * on, while the others go on.
 */
#include "engine/anim/ClipPlayback.h"

#include <cmath>

#include "engine/core/HookCaller.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
// A huge frame time (or a tiny looping clip) must not call an event thousands of times.
constexpr long long kMaxPassesPerFrame = 64;
}  // namespace

ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root)
    : clip_(std::move(clip)), root_(root.ref()) {
    if (!clip_) return;
    for (const AnimationCurve& c : clip_->curves) {
        std::string why;
        std::optional<CurveTarget> t = CurveTarget::bind(root, c, why);
        if (!t) {
            report(root.path() + "|" + c.path + "|" + c.component + "|" + c.field, why);
            continue;
        }
        // Keeps a pointer into the clip's curve list; clip_ keeps the clip alive for as long as
        // the binding needs it.
        bound_.push_back(Bound{&c, std::move(*t), json(), {}, false, false});
    }
}

void ClipPlayback::report(const std::string& key, const std::string& what) const {
    clip_->problems.error(key, "animation clip \"" + clip_->name + "\" (" + clip_->file + "): " + what);
}

void ClipPlayback::apply(float clipTime) {
    if (!clip_ || !root_) return;
    for (Bound& b : bound_) {
        if (b.broken) continue;
        if (b.target.takesNumbers()) {
            applyNumbers(b, clipTime);
            continue;
        }
        json v = b.curve->sample(clipTime);
        if (v == b.last) continue;
        try {
            b.target.write(v);
            // Recorded only after the write succeeded, so last always holds a value that reached
            // the field.
            b.last = std::move(v);
        } catch (const std::exception& e) {
            b.broken = true;
            report(root_->path() + "|" + b.curve->path + "|" + b.curve->field + "|write",
                   b.curve->component + "." + b.curve->field + " on \"" + root_->path() + "\": " + e.what());
        }
    }
}

void ClipPlayback::applyNumbers(Bound& b, float clipTime) {
    std::array<float, 4> v{};
    b.curve->sampleNumbers(clipTime, v);
    // haveLast is needed because lastNumbers starts as zeros: a first value of 0 would otherwise
    // look already written.
    if (b.haveLast && v == b.lastNumbers) return;
    try {
        b.target.writeNumbers(v);
        b.lastNumbers = v;
        b.haveLast = true;
    } catch (const std::exception& e) {
        b.broken = true;
        report(root_->path() + "|" + b.curve->path + "|" + b.curve->field + "|write",
               b.curve->component + "." + b.curve->field + " on \"" + root_->path() + "\": " + e.what());
    }
}

void ClipPlayback::fireEvents(double from, double to) {
    if (!clip_ || clip_->events.empty() || to <= from) return;
    const double length = clip_->length;
    if (!clip_->loop || length <= 0) {
        // A clip that plays once ends on its length: events keyed there fire in the frame
        // that reaches it, and nothing fires after.
        if (from > 0 && from >= length) return;
        // With length 1, a step from 0.9 to 1.05 fires an event at 1, and a next step from 1.05
        // returns early. The from > 0 test lets a clip of length 0 still fire on a step that
        // starts at 0.
        const bool ends = to >= length;
        for (const AnimationEvent& e : clip_->events)
            if (e.time >= from && (e.time < to || ends)) fire(e);
        return;
    }
    const long long first = static_cast<long long>(std::floor(from / length));
    // With length 0.5, a step from 0.9 to 1.1 covers passes 1 and 2, so an event at 0.05 fires
    // once, at 1.05. Passes beyond the cap are dropped.
    const long long last = std::min(static_cast<long long>(std::floor(to / length)), first + kMaxPassesPerFrame);
    for (long long pass = first; pass <= last; ++pass)
        for (const AnimationEvent& e : clip_->events) {
            const double at = static_cast<double>(pass) * length + e.time;
            if (at >= from && at < to) fire(e);
        }
}

void ClipPlayback::fire(const AnimationEvent& e) {
    SceneObject* root = root_.get();
    // Tested before each event, because the operation called by an earlier one may have destroyed
    // or deactivated the object.
    if (!root || !root->activeInHierarchy()) return;
    const auto components = root->components();  // the call may add or remove components
    for (const auto& c : components) {
        const ComponentType* type = CurveTarget::typeOf(*c);
        if (c->isDestroyed() || !type) continue;
        const MethodBinding* m = type->method(e.method);
        if (!m) continue;
        HookCaller::call(*c, "animation event", [&] { m->invoke(*c, e.argument); });
        // Only the first component that has the operation gets the event.
        return;
    }
    report(root->path() + "|event|" + e.method,
           "no component of \"" + root->path() + "\" has the operation \"" + e.method + "\" of an event");
}

}  // namespace eng
