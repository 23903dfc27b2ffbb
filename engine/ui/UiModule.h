// The user interface's part in the frame: which widget catches a touch, button presses
// and clicks, and where a widget is on screen for scripted taps. Needs no window.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace eng {

class Button;
class Engine;
class Graphic;
class UiTree;

class UiModule : public EngineModule {
public:
    /// Installs the "over a widget" test into the engine's input.
    explicit UiModule(Engine& engine);
    ~UiModule() override;
    const char* moduleName() const override { return "ui"; }

    void processInput() override;
    void onSceneReplaced() override;
    std::optional<Vec2> screenPointOf(SceneObject& obj) override;

    /// The graphic that catches a touch at `screenPoint` now, or nullptr.
    Graphic* widgetAt(Vec2 screenPoint) const;
    /// The button a press at `screenPoint` would go to (it may not be able to act).
    Button* buttonAt(Vec2 screenPoint) const;
    /// The button held down now, or nullptr.
    Button* heldButton() const { return held_.get(); }

private:
    static Button* buttonAbove(Graphic& g);
    static bool canAct(Button& b, const UiTree& tree);
    void releaseHeld();
    const UiTree& physicsHitTree() const;

    Engine& engine_;
    Ref<Button> held_;
    mutable std::unique_ptr<UiTree> hitTree_;
    mutable uint64_t hitTreeFrame_ = 0, hitTreeStructure_ = 0;
};

}  // namespace eng
