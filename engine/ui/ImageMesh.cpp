/*
 * Turns an Image into a triangle list. of() copies what matters into a plain Settings, then
 * build() fits the rectangle if the aspect is kept and picks a quad or a radial fan by fill
 * method. Shapes are worked out in a unit square, and at() maps each point to the rectangle and to
 * its texture coordinate together, so a partial fill cuts the picture instead of squeezing it.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979f;

// A point given in the unit square (0..1, y up) of `r`, with its texture coordinate.
MeshVertex at(const UiRect& r, Vec2 unit) {
    return {{r.x + unit.x * r.w, r.y + unit.y * r.h}, {unit.x, 1.0f - unit.y}};
}

void quad(const UiRect& r, Vec2 lo, Vec2 hi, std::vector<MeshVertex>& out) {
    const MeshVertex a = at(r, lo), b = at(r, {hi.x, lo.y}), c = at(r, hi), d = at(r, {lo.x, hi.y});
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre of the unit square at `angle` (radians, counter-clockwise
// from +x) leaves the square.
Vec2 edgePoint(float angle) {
    const float cx = std::cos(angle), cy = std::sin(angle);
    // The larger of |cos| and |sin| is at least about 0.707, so this never divides by zero. At 45
    // degrees t is 0.707 and the point is the corner (1, 1).
    const float t = 0.5f / std::max(std::fabs(cx), std::fabs(cy));
    return {0.5f + cx * t, 0.5f + cy * t};
}

void radial(const UiRect& r, const ImageMesh::Settings& s, std::vector<MeshVertex>& out) {
    // Origins bottom, right, top, left as angles; the sweep goes clockwise (negative) or not.
    static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    const float start = kStart[std::clamp(s.fillOrigin, 0, 3)];
    const float dir = s.fillClockwise ? -1.0f : 1.0f;
    const float sweep = s.fillAmount * 2 * kPi;
    // Break the sweep at the square's corners so that every piece lies on one edge.
    std::vector<float> cuts{0, sweep};
    for (int k = 0; k < 8; ++k) {
        const float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;  // corner angles
        // Distance of the corner from the start, measured along the sweep. From the bottom (-90
        // degrees) clockwise, the corner at 225 gives -315, then 45 after the wrap, so a quarter
        // fill (sweep 90) is cut into 0..45 and 45..90.
        float d = std::fmod(dir * (corner - start), 2 * kPi);
        if (d < 0) d += 2 * kPi;
        if (d > 0 && d < sweep) cuts.push_back(d);
    }
    std::sort(cuts.begin(), cuts.end());
    const MeshVertex centre = at(r, {0.5f, 0.5f});
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // The eight steps above meet each corner twice, a full turn apart, so equal cuts occur;
        // their empty slices are dropped here.
        if (cuts[i + 1] - cuts[i] <= 1e-6f) continue;
        out.push_back(centre);
        out.push_back(at(r, edgePoint(start + dir * cuts[i])));
        out.push_back(at(r, edgePoint(start + dir * cuts[i + 1])));
    }
}
}  // namespace

ImageMesh::Settings ImageMesh::of(const Image& image) {
    Settings s;
    s.fillMethod = image.fillMethod();
    s.fillOrigin = image.fillOrigin();
    s.fillAmount = image.fillAmount();
    s.fillClockwise = image.fillClockwise();
    s.preserveAspect = image.preserveAspect();
    if (image.sprite())
        s.spriteSize = {static_cast<float>(image.sprite()->width), static_cast<float>(image.sprite()->height)};
    return s;
}

UiRect ImageMesh::fitted(const UiRect& r, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || r.w == 0 || r.h == 0) return r;
    const float k = std::min(std::fabs(r.w) / size.x, std::fabs(r.h) / size.y);
    // The scale uses absolute sizes and the sign is put back, so a negative width or height stays
    // negative. A 50 x 50 picture in 200 x 100 gets k = 2 and becomes 100 x 100, moved 50 along x.
    const float w = size.x * k * (r.w < 0 ? -1.0f : 1.0f), h = size.y * k * (r.h < 0 ? -1.0f : 1.0f);
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

std::vector<MeshVertex> ImageMesh::build(const UiRect& rect, const Settings& s) {
    const UiRect r = s.preserveAspect ? fitted(rect, s.spriteSize) : rect;
    std::vector<MeshVertex> out;
    const float amount = std::clamp(s.fillAmount, 0.0f, 1.0f);
    // The amount plays no part without a fill method: even 0 draws the whole rectangle.
    if (s.fillMethod == FillMethod::None) {
        quad(r, {0, 0}, {1, 1}, out);
    } else if (amount <= 0) {
        return out;
    } else if (s.fillMethod == FillMethod::Horizontal) {
        if (s.fillOrigin == 1)
            quad(r, {1 - amount, 0}, {1, 1}, out);
        else
            quad(r, {0, 0}, {amount, 1}, out);
    } else if (s.fillMethod == FillMethod::Vertical) {
        if (s.fillOrigin == 1)
            quad(r, {0, 1 - amount}, {1, 1}, out);
        else
            quad(r, {0, 0}, {1, amount}, out);
    } else if (amount >= 1) {
        quad(r, {0, 0}, {1, 1}, out);
    } else {
        Settings clamped = s;
        clamped.fillAmount = amount;
        radial(r, clamped, out);
    }
    return out;
}

float ImageMesh::area(const std::vector<MeshVertex>& t) {
    float sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        // The absolute value makes the winding irrelevant; overlapping triangles count twice.
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

}  // namespace eng
