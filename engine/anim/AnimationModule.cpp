#include "engine/anim/AnimationModule.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/HookCaller.h"

namespace eng {

// Clips and controllers were checked against the component types of the engine they were
// first read for; a new engine reads them afresh.
AnimationModule::AnimationModule(Engine& engine) : engine_(engine) { AnimationAssets::clear(); }
AnimationModule::~AnimationModule() { AnimationAssets::clear(); }

void AnimationModule::track(Component& c) {
    auto* a = dynamic_cast<Animated*>(&c);
    if (!a || a->tracked_) return;
    a->tracked_ = true;
    tracked_.push_back(c.shared_from_this());
}

void AnimationModule::trackLive() {
    for (auto& c : engine_.world().liveComponents())
        if (c->isActiveAndEnabled()) track(*c);
}

void AnimationModule::afterLateTick() {
    const float gameDelta = engine_.clock().frameTime();
    const float realDelta = engine_.clock().realFrameTime();
    // A snapshot: an animation event may switch objects on (and so track more components).
    const auto snapshot = tracked_;
    std::vector<std::weak_ptr<Component>> keep;
    keep.reserve(snapshot.size());
    for (const auto& weak : snapshot) {
        auto c = weak.lock();
        if (!c) continue;
        auto* a = dynamic_cast<Animated*>(c.get());
        if (!c->isActiveAndEnabled()) {
            a->tracked_ = false;
            continue;
        }
        HookCaller::call(*c, "animation", [&] { a->advance(gameDelta, realDelta); });
        keep.push_back(weak);
    }
    // Components tracked during this pass were appended after the snapshot's end.
    for (size_t i = snapshot.size(); i < tracked_.size(); ++i) keep.push_back(tracked_[i]);
    tracked_ = std::move(keep);
}

}  // namespace eng
