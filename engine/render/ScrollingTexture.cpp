/*
 * Splits a repeating picture's axis into pieces that each stay within one copy of the picture, and
 * registers the component's fields with the check that guards them.
 */
#include "engine/render/ScrollingTexture.h"

#include <cmath>

#include "engine/render/SortingLayers.h"

namespace eng {

std::vector<ScrollingTexture::Segment> ScrollingTexture::segments(float offset, float tiling) {
    std::vector<Segment> out;
    if (!(tiling > 0) || !std::isfinite(offset) || !std::isfinite(tiling)) return out;
    const float start = offset, end = offset + tiling;
    // Offset 0.25 with tiling 2 runs u from 0.25 to 2.25 and gives three pieces: quad 0 to 0.375
    // shows picture 0.25 to 1, 0.375 to 0.875 shows 0 to 1, and 0.875 to 1 shows 0 to 0.25.
    float u = start;
    // At most a few hundred pieces: a tiling beyond that is a scene mistake, not a picture.
    for (int guard = 0; u < end && guard < 256; ++guard) {
        // Floor, not truncation, keeps negative offsets right: u = -0.25 lies in cell -1, so its
        // piece starts at picture fraction 0.75.
        const float cell = std::floor(u);
        const float next = std::min(cell + 1.0f, end);
        out.push_back({(u - start) / tiling, (next - start) / tiling, u - cell, next - cell});
        u = next;
    }
    return out;
}

int ScrollingTexture::sortingLayerIndex() const { return SortingLayers::index(sortingLayerName_); }

void ScrollingTexture::registerType() {
    ComponentRegistry::instance()
        .component<ScrollingTexture>("ScrollingTexture")
        .field("sprite", &ScrollingTexture::sprite_)
        .field("color", &ScrollingTexture::color_)
        .field("size", &ScrollingTexture::size_)
        .field("textureOffset", &ScrollingTexture::textureOffset_)
        .field("tiling", &ScrollingTexture::tiling_)
        .field("sortingLayerName", &ScrollingTexture::sortingLayerName_)
        .field("sortingOrder", &ScrollingTexture::sortingOrder_)
        .validate([](const ScrollingTexture& t) {
            // Written as a negation so that NaN is refused too.
            if (!(t.tiling_.x > 0 && t.tiling_.y > 0)) return std::string("tiling must be above 0 on both axes");
            return SortingLayers::check(t.sortingLayerName_);
        });
}

}  // namespace eng
