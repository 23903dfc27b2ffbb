// The animation layer's part in the frame: after the late ticks it advances every live
// animator and clip player by the frame's time, so they see the parameters that the
// frame's ticks and sequences have set.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"

namespace eng {

class Component;
class Engine;

/// What the module advances: a component that animates over time.
class Animated {
public:
    virtual ~Animated() = default;
    /// One frame: `gameDelta` is the scaled frame time, `realDelta` the real one.
    virtual void advance(float gameDelta, float realDelta) = 0;

private:
    friend class AnimationModule;
    bool tracked_ = false;
};

class AnimationModule : public EngineModule {
public:
    explicit AnimationModule(Engine& engine);
    ~AnimationModule() override;
    const char* moduleName() const override { return "animation"; }

    /// Called by animated components when they become live; they drop out by themselves
    /// once they are no longer live.
    void track(Component& c);
    /// Tracks every live animated component (the module was added after the scene loaded).
    void trackLive();

    void afterLateTick() override;

private:
    Engine& engine_;
    std::vector<std::weak_ptr<Component>> tracked_;
};

}  // namespace eng
