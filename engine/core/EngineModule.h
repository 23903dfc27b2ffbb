// The seams through which the presentation layer (window, rendering, UI, audio) and the
// physics layer plug into the engine's frame without the core knowing them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class SceneObject;

/// A layer of the engine with a part in the frame. Every method is optional.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual const char* moduleName() const = 0;

    /// Frame step 1: read the platform's events into Input (the window module).
    virtual void pollEvents() {}
    /// After input is read (still step 1): UI presses, releases and button clicks.
    virtual void processInput() {}
    /// Frame step 2, once per fixed step after all physics ticks: advance the world.
    virtual void physicsStep(float /*dt*/) {}
    /// Frame step 2, after physicsStep: deliver contact and trigger hooks.
    virtual void deliverContacts() {}
    /// Frame step 3: the object whose collider is topmost under a screen point, if any.
    virtual SceneObject* pickObject(Vec2 /*screenPoint*/) { return nullptr; }
    /// After late ticks (step 7): advance animations and audio bookkeeping.
    virtual void afterLateTick() {}
    /// A scene's objects were read from its file and wait, not yet in the world, to replace
    /// the open scene (at once, or when a background load is allowed to activate).
    virtual void onSceneBuilt(const std::vector<std::shared_ptr<SceneObject>>& /*roots*/) {}
    /// Step 8, after a new scene replaced the old one.
    virtual void onSceneReplaced() {}
    /// The game went away (false: focus lost, minimised, in the background) or came back.
    virtual void inFrontChanged(bool /*inFront*/) {}
    /// Frame step 9: draw (the presentation module only, skipped headless unless asked).
    virtual void render() {}

    /// Where a scene object appears on screen (logical pixels), for scripted touches.
    virtual std::optional<Vec2> screenPointOf(SceneObject&) { return std::nullopt; }
    /// Writes a PNG of what the window shows; false with a logged reason when it cannot.
    virtual bool screenshot(const std::string& /*path*/) { return false; }
    /// Asks the platform whether the user closed the window.
    virtual bool quitRequested() const { return false; }
};

}  // namespace eng
