/*
 * Interpolates vectors along an arc and formats the small value types as short text; %g keeps six
 * significant digits, so the text is for reading, not for exact storage.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace eng {

Vec3 slerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float la = a.magnitude(), lb = b.magnitude();
    // A vector of almost no length has no direction to turn, so a straight blend is used.
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    Vec3 na = a / la, nb = b / lb;
    // Rounding can push the product just past 1, where acos would give NaN.
    float dot = std::clamp(na.x * nb.x + na.y * nb.y + na.z * nb.z, -1.0f, 1.0f);
    float theta = std::acos(dot);
    float len = lerp(la, lb, t);
    // Nearly parallel vectors would make the division by sin(theta) below blow up.
    if (theta < 1e-5f) return lerp(na, nb, t) * (len / std::max(1e-6f, lerp(na, nb, t).magnitude()));
    float s = std::sin(theta);
    Vec3 dir = na * (std::sin((1 - t) * theta) / s) + nb * (std::sin(t * theta) / s);
    return dir * len;
}

std::string toString(Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
    return buf;
}
std::string toString(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
    return buf;
}
std::string toString(Color c) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace eng
