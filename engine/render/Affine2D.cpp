/*
 * Builds, combines and inverts 2D maps held as two columns, (a, b) and (c, d), plus an offset (e,
 * f).
 */
#include "engine/render/Affine2D.h"

#include <cmath>

namespace eng {

Affine2D Affine2D::rotation(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::trs(Vec2 position, float degrees, Vec2 scale) {
    return translation(position) * rotation(degrees) * scaling(scale);
}

Affine2D Affine2D::operator*(const Affine2D& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

Affine2D Affine2D::inverse() const {
    const float det = determinant();
    if (det == 0.0f || !std::isfinite(det)) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is the inverse linear part applied to (-e, -f), so (e, f) returns to the origin.
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

// The determinant scales areas, so its root scales lengths: scaling by (4, 9) gives 6.
float Affine2D::averageScale() const { return std::sqrt(std::fabs(determinant())); }

}  // namespace eng
