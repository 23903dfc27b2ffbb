// A repeating picture on a world rectangle whose texture offset slides it (endless
// backgrounds seen from a moving train or car).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

/// Component "ScrollingTexture": `sprite` repeated `tiling` times across a `size` (world
/// units, centred on the object) and shifted by `textureOffset` (1 = one whole picture;
/// x to the left, y upwards as the offset grows).
class ScrollingTexture : public Component {
public:
    /// One piece of a repeated axis: quad fraction [from, to] shows picture fraction [u0, u1].
    struct Segment {
        float from, to, u0, u1;
    };
    /// How one axis of the quad splits into whole-picture pieces for `offset` and `tiling`.
    static std::vector<Segment> segments(float offset, float tiling);

    Vec2 textureOffset() const { return textureOffset_; }
    void setTextureOffset(Vec2 o) { textureOffset_ = o; }
    Vec2 tiling() const { return tiling_; }
    void setTiling(Vec2 t) { tiling_ = t; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    int sortingLayerIndex() const;
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    static void registerType();

private:
    SpriteRef sprite_;
    Color color_ = Color::white();
    Vec2 size_{1, 1};
    Vec2 textureOffset_{};
    Vec2 tiling_{1, 1};
    std::string sortingLayerName_ = "Background";
    int sortingOrder_ = 0;
};

}  // namespace eng
