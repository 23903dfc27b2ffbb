// Fades and locks a whole branch of user interface at once.
#pragma once

#include "engine/core/Component.h"

namespace eng {

/// Component "CanvasGroup": `alpha` multiplies the colour alpha of everything below it
/// (nested groups multiply); with `interactable` off the buttons below do not act and
/// with `blocksRaycasts` off nothing below catches touches.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }

    static void registerType();

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace eng
