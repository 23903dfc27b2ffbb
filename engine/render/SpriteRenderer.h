// Draws a sprite at its object's place in the world (or inside a canvas, as part of it).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

/// Component "SpriteRenderer". World size = sprite pixels / pixels per unit x the
/// object's lossy scale, turned by its z rotation, placed by the sprite's pivot. Drawn by
/// sorting layer, then `sortingOrder`, then hierarchy order. Under a canvas one sprite
/// pixel is one canvas unit.
class SpriteRenderer : public Component {
public:
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    /// Unknown names are logged and keep the old layer.
    void setSortingLayerName(const std::string& name);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    /// Index of the sorting layer in the drawing order.
    int sortingLayerIndex() const;

    static void registerType();

private:
    SpriteRef sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace eng
