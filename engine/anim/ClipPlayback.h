// One clip playing on one object: its curves bound to the object's (and children's)
// fields, written at a given clip time, and its events called as playing time passes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/CurveTarget.h"

namespace eng {

class ClipPlayback {
public:
    ClipPlayback() = default;
    /// Binds every curve of `clip` under `root`; curves whose child or component is missing
    /// are logged once per clip and skipped.
    ClipPlayback(std::shared_ptr<const AnimationClip> clip, SceneObject& root);

    const AnimationClip* clip() const { return clip_.get(); }

    /// Writes each curve's value at `clipTime`, skipping values that did not change since
    /// the last write (so a held key does not fight code that sets the same field).
    void apply(float clipTime);
    /// Calls the events that fall in [from, to) of the time played since the clip began
    /// (unwrapped: a looping clip's events fire once per pass).
    void fireEvents(double from, double to);

private:
    struct Bound {
        const AnimationCurve* curve = nullptr;
        CurveTarget target;
        json last;
        std::array<float, 4> lastNumbers{};
        bool haveLast = false;  // lastNumbers holds the value written last
        bool broken = false;
    };
    void fire(const AnimationEvent& e);
    void applyNumbers(Bound& b, float clipTime);
    void report(const std::string& key, const std::string& what) const;

    std::shared_ptr<const AnimationClip> clip_;
    Ref<SceneObject> root_;
    std::vector<Bound> bound_;
};

}  // namespace eng
