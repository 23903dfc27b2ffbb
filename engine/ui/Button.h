// A pressable widget: darkens its picture while held and acts when released over itself.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MethodCall.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// Component "Button". A press that begins on the button (on a widget of its object or
/// below it that catches touches) and ends over the same button clicks it: first the
/// `onClick` calls bound in the scene, then the listeners added in code. It does not act
/// while disabled, not interactable, or under a group that is not interactable.
class Button : public Component {
public:
    Button() = default;
    Button(const Button& o)
        : Component(o), interactable_(o.interactable_), onClick_(o.onClick_), targetGraphic_(o.targetGraphic_) {}

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    /// Adds code to run on every click.
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    const std::vector<MethodCall>& onClick() const { return onClick_; }
    /// The graphic the button tints: `targetGraphic`, else the Image (or Text) on its object.
    Graphic* targetGraphic() const;

    /// Runs the click now (the scene's calls, then the listeners); errors are logged.
    void click();
    /// Held down by the pointer right now (the UI layer sets it).
    bool isHeld() const { return held_; }
    void setHeld(bool on) { held_ = on; }
    /// The multiplier the button puts on its graphic's colour: dimmed while it cannot act
    /// (disabled, not interactable or under a group that is not), darker while held.
    Color tint(bool groupInteractable) const;

    static constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1};
    static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    static void registerType();

protected:
    void onDisable() override { held_ = false; }

private:
    bool interactable_ = true;
    std::vector<MethodCall> onClick_;
    Ref<Graphic> targetGraphic_;
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
};

}  // namespace eng
