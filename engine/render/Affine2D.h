// A 2D affine map (rotation, scale, shear, translation): how UI widgets and sprites are
// carried from their own units to screen pixels.
#pragma once

#include "engine/core/Math.h"

namespace eng {

/// x' = a x + c y + e, y' = b x + d y + f.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise by `degrees` in a y-up frame.
    static Affine2D rotation(float degrees);
    /// translate(position) * rotate(degrees) * scale(scale): a transform's local-to-parent map.
    static Affine2D trs(Vec2 position, float degrees, Vec2 scale);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// Applies only the linear part (directions and sizes).
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// this after `inner`: (this * inner)(p) = this(inner(p)).
    Affine2D operator*(const Affine2D& inner) const;
    float determinant() const { return a * d - b * c; }
    /// The inverse map; identity when the map is degenerate (zero scale).
    Affine2D inverse() const;
    /// How many output units one input unit becomes, on average over both axes.
    float averageScale() const;
};

}  // namespace eng
