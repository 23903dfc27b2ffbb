/*
 * Holds Image's clamping setter and describes the component to the registry: the fill method
 * names, the fields shared by graphics, Image's own fields and a range check on two of them.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace eng {

void Image::setFillAmount(float a) { fillAmount_ = std::clamp(a, 0.0f, 1.0f); }

void Image::registerType() {
    auto& registry = ComponentRegistry::instance();
    registry.enumeration<FillMethod>("FillMethod", {{"None", FillMethod::None},
                                                    {"Horizontal", FillMethod::Horizontal},
                                                    {"Vertical", FillMethod::Vertical},
                                                    {"Radial360", FillMethod::Radial360}});
    auto b = registry.component<Image>("Image");
    bindGraphicFields(b)
        .field("sprite", &Image::sprite_)
        .field("fillMethod", &Image::fillMethod_)
        .field("fillOrigin", &Image::fillOrigin_)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillClockwise", &Image::fillClockwise_)
        .field("preserveAspect", &Image::preserveAspect_)
        .validate([](const Image& i) {
            // The fields are bound straight to the members, so a value arriving that way skips the
            // clamp in setFillAmount; 1.2 gets this message instead of becoming 1.
            if (i.fillAmount_ < 0 || i.fillAmount_ > 1) return std::string("fillAmount must be within 0..1");
            if (i.fillOrigin_ < 0 || i.fillOrigin_ > 3) return std::string("fillOrigin must be 0, 1, 2 or 3");
            return std::string();
        });
}

}  // namespace eng
