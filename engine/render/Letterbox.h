// Where the 1920 x 1080 logical frame sits inside a window of any size (centred, scaled
// to fit, black bars on the sides that do not fit), and how points map between the two.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class Letterbox {
public:
    /// The frame fitted into a window of `windowWidth` x `windowHeight` (pixels or points).
    Letterbox(int windowWidth, int windowHeight, int logicalWidth = 1920, int logicalHeight = 1080);

    /// Window point (origin top left, y down) to logical pixels; points on the bars map
    /// outside 0..1920 x 0..1080.
    Vec2 toLogical(Vec2 windowPoint) const;
    Vec2 toWindow(Vec2 logicalPoint) const;

    float scale() const { return scale_; }
    /// The frame's rectangle in the window, rounded to whole pixels for drawing.
    int x() const;
    int y() const;
    int width() const;
    int height() const;

private:
    float scale_ = 1;
    float offsetX_ = 0, offsetY_ = 0;
    int logicalWidth_, logicalHeight_;
};

}  // namespace eng
