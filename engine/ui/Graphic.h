// What every drawn widget (image, text) shares: a tint colour and whether it catches touches.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace eng {

/// Base of Image and Text. A graphic catches touches when it is enabled, `raycastTarget`
/// is on, its object is active, and every group above it is visible (alpha above 0),
/// interactable and blocks raycasts. The colour's alpha does not matter for touches.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

protected:
    template <class G>
    static TypeBuilder<G>& bindGraphicFields(TypeBuilder<G>& b) {
        return b.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
    }

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace eng
