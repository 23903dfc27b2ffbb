// A rectangle in a widget's own units: y up, (x, y) its lower left corner.
#pragma once

#include "engine/core/Math.h"

namespace eng {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 size() const { return {w, h}; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    /// Corner i: 0 upper left, 1 upper right, 2 lower right, 3 lower left (drawing order).
    Vec2 corner(int i) const;
    bool operator==(const UiRect&) const = default;
};

inline Vec2 UiRect::corner(int i) const {
    switch (i) {
        case 0:
            return {x, y + h};
        case 1:
            return {x + w, y + h};
        case 2:
            return {x + w, y};
        default:
            return {x, y};
    }
}

}  // namespace eng
