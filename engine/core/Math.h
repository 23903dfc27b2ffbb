// Small value types and the numeric helpers that the whole game shares:
// vectors, colours, half-to-even rounding and the "near enough" test for positions.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace eng {

/// A 2D vector in world units (or screen pixels where said).
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
};

/// A 3D vector; z is depth for world objects.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
};

/// Colour as four floats from 0 to 1. Alphas are not clamped: fades may step past 0 or 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// Two positions count as the same point when their squared distance is below 1e-10.
inline bool nearlyEqual(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() < 1e-10f; }
inline bool nearlyEqual(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

/// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
/// Beyond the range of an int the result stays at its nearest end; NaN gives 0.
inline int roundHalfEven(double v) {
    const double r = std::nearbyint(v);
    if (std::isnan(r)) return 0;
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

inline float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }

/// Moves `from` towards `to` by at most `maxStep`, landing exactly on `to` when close enough.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float len = d.magnitude();
    if (len <= maxStep || len == 0.0f) return to;
    return from + d / len * maxStep;
}
inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = d.magnitude();
    if (len <= maxStep || len == 0.0f) return to;
    return from + d / len * maxStep;
}

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

/// Spherical interpolation of two position vectors (direction and length interpolated
/// separately), as cameras use to trail their target. `t` is clamped to [0, 1].
Vec3 slerp(Vec3 a, Vec3 b, float t);

std::string toString(Vec2 v);
std::string toString(Vec3 v);
std::string toString(Color c);

}  // namespace eng
