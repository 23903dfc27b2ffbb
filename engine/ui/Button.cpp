/*
 * Resolves which graphic a button tints, derives the tint from the button's state, and runs a
 * click through the scene's calls and then the code listeners.
 */
#include "engine/ui/Button.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace eng {

Graphic* Button::targetGraphic() const {
    if (Graphic* g = targetGraphic_.get()) return g;
    if (Image* i = object().getComponent<Image>()) return i;
    return object().getComponent<Graphic>();
}

void Button::click() {
    auto keep = shared_from_this();  // a call may destroy the button's object
    // Iterating over copies lets a callback add or clear listeners without invalidating the loops;
    // such changes count from the next click.
    const auto calls = onClick_;
    const auto listeners = listeners_;
    for (const auto& call : calls) {
        // Each call has its own try block, so one that throws a standard exception is logged and
        // the rest still run.
        try {
            call.invoke();
        } catch (const std::exception& e) {
            Log::error("button \"" + object().name() + "\": " + e.what());
        }
    }
    for (const auto& l : listeners) {
        try {
            l();
        } catch (const std::exception& e) {
            Log::error("button \"" + object().name() + "\": " + e.what());
        }
    }
}

Color Button::tint(bool groupInteractable) const {
    // This test precedes the disabled one, so a button in an inactive hierarchy stays untinted
    // instead of dimmed.
    if (!object().activeInHierarchy()) return Color::white();
    // A button that cannot act looks it: switched off, not interactable, or under such a group.
    if (!enabled() || !interactable_ || !groupInteractable) return kDisabledTint;
    return held_ ? kPressedTint : Color::white();
}

void Button::registerType() {
    ComponentRegistry::instance()
        .component<Button>("Button")
        .field("interactable", &Button::interactable_)
        .field("onClick", &Button::onClick_)
        .field("targetGraphic", &Button::targetGraphic_)
        .method("Click", &Button::click);
}

}  // namespace eng
