/*
 * Fits a logical frame into a window with one scale for both axes, then maps points with that
 * scale and the centring offsets.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox::Letterbox(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight)
    : logicalWidth_(logicalWidth), logicalHeight_(logicalHeight) {
    // At least 1, so a window of zero size still gives a scale above zero for toLogical() to
    // divide by.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    // The tighter side decides: 1920 x 1200 gives min(1, 1.11) = 1, leaving bars of 60 above and
    // below.
    scale_ = std::min(w / static_cast<float>(logicalWidth), h / static_cast<float>(logicalHeight));
    offsetX_ = (w - static_cast<float>(logicalWidth) * scale_) * 0.5f;
    offsetY_ = (h - static_cast<float>(logicalHeight) * scale_) * 0.5f;
}

Vec2 Letterbox::toLogical(Vec2 p) const { return {(p.x - offsetX_) / scale_, (p.y - offsetY_) / scale_}; }

Vec2 Letterbox::toWindow(Vec2 p) const { return {p.x * scale_ + offsetX_, p.y * scale_ + offsetY_}; }

int Letterbox::x() const { return static_cast<int>(std::lround(offsetX_)); }
int Letterbox::y() const { return static_cast<int>(std::lround(offsetY_)); }
int Letterbox::width() const { return static_cast<int>(std::lround(static_cast<float>(logicalWidth_) * scale_)); }
int Letterbox::height() const { return static_cast<int>(std::lround(static_cast<float>(logicalHeight_) * scale_)); }

}  // namespace eng
