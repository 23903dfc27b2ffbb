// A picture (or a plain coloured rectangle) filling its widget's rectangle.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// How much of the picture an Image shows (health bars, timers, pie wipes).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// Component "Image". Without a sprite it draws its colour as a rectangle. `fillOrigin`:
/// horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial 0 bottom, 1 right,
/// 2 top, 3 left. `preserveAspect` fits the picture inside the rectangle, centred.
class Image : public Graphic {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef s) { sprite_ = std::move(s); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    float fillAmount() const { return fillAmount_; }
    /// Kept within 0..1.
    void setFillAmount(float a);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    static void registerType();

private:
    SpriteRef sprite_;
    FillMethod fillMethod_ = FillMethod::None;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace eng
