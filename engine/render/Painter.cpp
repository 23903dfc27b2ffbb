#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Affine2D.h"
#include "engine/render/MeshVertex.h"
#include "engine/render/PixelTint.h"
#include "engine/render/StretchBuffer.h"

namespace eng {
namespace {
SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
// A texture kept without blending (an opaque picture) blends while it is drawn see-through.
class BlendWhileSeeThrough {
public:
    BlendWhileSeeThrough(SDL_Texture* t, Uint8 alpha) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (t && alpha < 255 && SDL_GetTextureBlendMode(t, &mode) == 0 && mode == SDL_BLENDMODE_NONE) {
            texture_ = t;
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    ~BlendWhileSeeThrough() {
        if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    BlendWhileSeeThrough(const BlendWhileSeeThrough&) = delete;
    BlendWhileSeeThrough& operator=(const BlendWhileSeeThrough&) = delete;

private:
    SDL_Texture* texture_ = nullptr;
};

// An upright picture (a rectangle on screen showing a rectangle of its texture, maybe
// mirrored) is copied rather than drawn as triangles: it is faster, and SDL's software
// renderer (2.26) crashes on some large textured triangles.
// Stretching a see-through picture this large goes through the kept buffer (smaller ones cost
// little either way).
constexpr int kStretchThroughBuffer = 256 * 256;

// Stretches `src` of the picture into the buffer as it is (no blending, no tint), then blends
// that pixel for pixel at `dst`: what SDL's software renderer does for a stretched blended
// copy, without the scratch surface it makes each time.
bool stretchThenBlend(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color c,
                      StretchBuffer& buffer) {
    SDL_Texture* scratch = buffer.texture();
    if (!scratch) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_Texture* target = SDL_GetRenderTarget(r);
    if (SDL_SetRenderTarget(r, scratch) != 0) return false;
    // The same sizes SDL's software renderer works out for the copy (it truncates).
    const SDL_Rect stretched{0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(r, texture, &src, &stretched);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(r, target);
    SDL_SetTextureColorMod(scratch, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(scratch, c.a);
    const SDL_FRect at{dst.x, dst.y, static_cast<float>(stretched.w), static_cast<float>(stretched.h)};
    SDL_RenderCopyF(r, scratch, &stretched, &at);
    return true;
}

// A picture mirrored top to bottom at its own size (a reflection in water) is copied row by
// row, its bottom row first, skipping the rows off the frame: SDL's software renderer would
// turn the whole picture through scratch surfaces (a rotation), some twenty times slower.
void copyRowsUpsideDown(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst) {
    for (int i = 0; i < src.h; ++i) {
        const float y = dst.y + static_cast<float>(i);
        if (y + 1 <= 0 || y >= static_cast<float>(StretchBuffer::kHeight)) continue;
        const SDL_Rect row{src.x, src.y + src.h - 1 - i, src.w, 1};
        const SDL_FRect at{dst.x, y, static_cast<float>(src.w), 1};
        SDL_RenderCopyF(r, texture, &row, &at);
    }
}

bool copyIfUpright(SDL_Renderer* r, SDL_Texture* texture, const Vec2* pos, const Vec2* uv, int n, SDL_Color c,
                   StretchBuffer* stretch, double& filled) {
    if (!texture || n < 3) return false;
    float x0 = pos[0].x, x1 = x0, y0 = pos[0].y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, pos[i].x), x1 = std::max(x1, pos[i].x);
        y0 = std::min(y0, pos[i].y), y1 = std::max(y1, pos[i].y);
    }
    if (x1 - x0 < 1e-3f || y1 - y0 < 1e-3f) return false;
    // The texture coordinates at the left/right and top/bottom of the rectangle.
    float uL = 0, uR = 0, vT = 0, vB = 0;
    bool seenL = false, seenR = false, seenT = false, seenB = false;
    constexpr float eps = 1e-3f;
    for (int i = 0; i < n; ++i) {
        const bool left = std::abs(pos[i].x - x0) < eps, right = std::abs(pos[i].x - x1) < eps;
        const bool top = std::abs(pos[i].y - y0) < eps, bottom = std::abs(pos[i].y - y1) < eps;
        if ((!left && !right) || (!top && !bottom)) return false;  // not a corner: rotated or cut
        auto same = [&](bool& seen, float& have, float want) {
            if (!seen) {
                seen = true;
                have = want;
                return true;
            }
            return std::abs(have - want) < 1e-4f;
        };
        if (left && !same(seenL, uL, uv[i].x)) return false;
        if (right && !same(seenR, uR, uv[i].x)) return false;
        if (top && !same(seenT, vT, uv[i].y)) return false;
        if (bottom && !same(seenB, vB, uv[i].y)) return false;
    }
    if (!seenL || !seenR || !seenT || !seenB) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const float su0 = std::min(uL, uR), su1 = std::max(uL, uR), sv0 = std::min(vT, vB), sv1 = std::max(vT, vB);
    const SDL_Rect src{static_cast<int>(std::lround(su0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(sv0 * static_cast<float>(th))),
                       std::max(1, static_cast<int>(std::lround((su1 - su0) * static_cast<float>(tw)))),
                       std::max(1, static_cast<int>(std::lround((sv1 - sv0) * static_cast<float>(th))))};
    // A picture made for its size on screen is copied pixel for pixel (a software renderer
    // then copies rows instead of resampling): a size within two pixels of the texture's is
    // the texture's (a picture's other side is rounded from its larger one).
    auto snapped = [](float drawn, int texels) {
        return std::abs(drawn - static_cast<float>(texels)) < 2.0f ? static_cast<float>(texels) : drawn;
    };
    const SDL_FRect dst{x0, y0, snapped(x1 - x0, src.w), snapped(y1 - y0, src.h)};
    const int flip = (uL > uR ? SDL_FLIP_HORIZONTAL : 0) | (vT > vB ? SDL_FLIP_VERTICAL : 0);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &mode);
    const bool stretched = static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
    // Only a picture wholly inside the frame: SDL clips one reaching past it before
    // stretching, which the buffer would not.
    const bool viaBuffer = stretch && flip == 0 && stretched && mode == SDL_BLENDMODE_BLEND &&
                           dst.w * dst.h >= static_cast<float>(kStretchThroughBuffer) && dst.x >= 0 && dst.y >= 0 &&
                           dst.x + dst.w <= static_cast<float>(StretchBuffer::kWidth) &&
                           dst.y + dst.h <= static_cast<float>(StretchBuffer::kHeight);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // SDL's software renderer turns every "copy ex" into a rotation through scratch surfaces.
    if (!viaBuffer || !stretchThenBlend(r, texture, src, dst, c, *stretch)) {
        if (flip == 0)
            SDL_RenderCopyF(r, texture, &src, &dst);
        else if (stretch && flip == SDL_FLIP_VERTICAL && !stretched)
            copyRowsUpsideDown(r, texture, src, dst);
        else
            SDL_RenderCopyExF(r, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    filled += static_cast<double>(std::max(0.0f, std::min(x1, 1920.0f) - std::max(x0, 0.0f))) *
              static_cast<double>(std::max(0.0f, std::min(y1, 1080.0f) - std::max(y0, 0.0f)));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// The upright rectangle a quad's corners or (`triangles`) a list of triangles hold, when they
// tile it exactly: a plain colour over it (a fade) is filled as a rectangle, which software
// renderers do row by row instead of triangle by triangle.
std::optional<SDL_FRect> uprightRectangle(const Vec2* pos, int n, bool triangles) {
    if (n < 3 || (triangles && n % 3 != 0) || (!triangles && n != 4)) return std::nullopt;
    float x0 = pos[0].x, x1 = x0, y0 = pos[0].y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, pos[i].x), x1 = std::max(x1, pos[i].x);
        y0 = std::min(y0, pos[i].y), y1 = std::max(y1, pos[i].y);
    }
    constexpr float eps = 1e-3f;
    if (x1 - x0 < eps || y1 - y0 < eps) return std::nullopt;
    for (int i = 0; i < n; ++i) {
        const bool sideX = std::abs(pos[i].x - x0) < eps || std::abs(pos[i].x - x1) < eps;
        const bool sideY = std::abs(pos[i].y - y0) < eps || std::abs(pos[i].y - y1) < eps;
        if (!sideX || !sideY) return std::nullopt;
    }
    const double rect = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
    if (triangles) {
        double area = 0;  // triangles between corners only: they tile it when their areas add up
        for (int i = 0; i + 2 < n; i += 3)
            area += std::abs(static_cast<double>(pos[i + 1].x - pos[i].x) * (pos[i + 2].y - pos[i].y) -
                             static_cast<double>(pos[i + 2].x - pos[i].x) * (pos[i + 1].y - pos[i].y)) *
                    0.5;
        if (std::abs(area - rect) > rect * 1e-4) return std::nullopt;
    } else if (!Painter::coversRectangle(pos)) {
        return std::nullopt;
    }
    return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

// SDL's software renderer (2.26) also crashes on large textured triangles that are not upright
// rectangles (turned sprites, radial fills). Triangles are cut at their edge midpoints until no
// edge is longer than this; texture coordinates are interpolated linearly anyway, so the pieces
// draw the same picture. Every triangle of one draw is cut the same number of times, so that
// edges they share are cut at the same points and no crack opens between them. Pieces wholly
// outside the frame are dropped.
constexpr float kMaxEdge = 192.0f;
constexpr int kMaxCuts = 6;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            a.color,
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float length(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
}

bool outsideFrame(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    return x1 < 0 || y1 < 0 || x0 > 1920 || y0 > 1080;
}

void addTriangle(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 int cuts) {
    if (outsideFrame(a, b, c)) return;
    if (cuts == 0) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    addTriangle(out, a, ab, ca, cuts - 1);
    addTriangle(out, ab, b, bc, cuts - 1);
    addTriangle(out, ca, bc, c, cuts - 1);
    addTriangle(out, ab, bc, ca, cuts - 1);
}

// The area of a triangle's part inside the 1920 x 1080 frame (the triangle clipped by each
// edge of the frame in turn).
double areaInFrame(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    std::vector<SDL_FPoint> poly{a, b, c}, next;
    auto clip = [&](auto inside, auto cross) {
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const SDL_FPoint p = poly[i], q = poly[(i + 1) % poly.size()];
            if (inside(p)) next.push_back(p);
            if (inside(p) != inside(q)) next.push_back(cross(p, q));
        }
        poly.swap(next);
    };
    auto atX = [](float x) {
        return [x](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](float y) {
        return [y](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    clip([](SDL_FPoint p) { return p.x >= 0; }, atX(0));
    clip([](SDL_FPoint p) { return p.x <= 1920; }, atX(1920));
    clip([](SDL_FPoint p) { return p.y >= 0; }, atY(0));
    clip([](SDL_FPoint p) { return p.y <= 1080; }, atY(1080));
    double twice = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const SDL_FPoint p = poly[i], q = poly[(i + 1) % poly.size()];
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

// Draws a list of triangles (three vertices each) in pieces the software renderer can take;
// adds the pieces' area to `filled`.
void drawTriangles(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, std::size_t count, double& filled) {
    float longest = 0;
    for (std::size_t i = 0; i + 2 < count; i += 3)
        longest = std::max({longest, length(v[i], v[i + 1]), length(v[i + 1], v[i + 2]), length(v[i + 2], v[i])});
    int cuts = 0;
    while (cuts < kMaxCuts && longest > kMaxEdge) longest *= 0.5f, ++cuts;
    std::vector<SDL_Vertex> pieces;
    pieces.reserve(count << (2 * cuts));
    for (std::size_t i = 0; i + 2 < count; i += 3) addTriangle(pieces, v[i], v[i + 1], v[i + 2], cuts);
    if (pieces.empty()) return;
    SDL_RenderGeometry(r, texture, pieces.data(), static_cast<int>(pieces.size()), nullptr, 0);
    for (std::size_t i = 0; i + 2 < pieces.size(); i += 3)
        filled += areaInFrame(pieces[i].position, pieces[i + 1].position, pieces[i + 2].position);
}
}  // namespace

bool Painter::fillRectangle(const Vec2* pos, int n, bool triangles, Color color) {
    const std::optional<SDL_FRect> box = uprightRectangle(pos, n, triangles);
    if (!box) return false;
    const SDL_Color c = toSdl(color);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    if (pixels_ && mode == SDL_BLENDMODE_BLEND && canTintPixels(pixels_)) {
        // The same pixels SDL's software renderer would blend (it truncates the corner and the
        // size separately), after everything queued before is drawn.
        SDL_RenderFlush(renderer_);
        const SDL_Rect whole{static_cast<int>(box->x), static_cast<int>(box->y), std::max(1, static_cast<int>(box->w)),
                             std::max(1, static_cast<int>(box->h))};
        tintPixels(pixels_, whole, c.r, c.g, c.b, c.a);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &*box);
    }
    const float x0 = box->x, y0 = box->y, x1 = box->x + box->w, y1 = box->y + box->h;
    filled_ += static_cast<double>(std::max(0.0f, std::min(x1, 1920.0f) - std::max(x0, 0.0f))) *
               static_cast<double>(std::max(0.0f, std::min(y1, 1080.0f) - std::max(y0, 0.0f)));
    return true;
}

void Painter::clear(Color c) {
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
    filled_ += 1920.0 * 1080.0;
}

bool Painter::coversRectangle(const Vec2 q[4]) {
    constexpr float eps = 1e-3f;
    return (std::abs(q[0].y - q[1].y) < eps && std::abs(q[2].y - q[3].y) < eps && std::abs(q[0].x - q[3].x) < eps &&
            std::abs(q[1].x - q[2].x) < eps) ||
           (std::abs(q[0].x - q[1].x) < eps && std::abs(q[2].x - q[3].x) < eps && std::abs(q[0].y - q[3].y) < eps &&
            std::abs(q[1].y - q[2].y) < eps);
}

bool Painter::coversFrame(const Vec2 q[4]) {
    if (!coversRectangle(q)) return false;
    const float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    return x0 <= 0 && y0 <= 0 && x1 >= 1920 && y1 >= 1080;
}

bool Painter::offScreen(const Vec2 q[4]) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q[i].x), x1 = std::max(x1, q[i].x);
        y0 = std::min(y0, q[i].y), y1 = std::max(y1, q[i].y);
    }
    return x1 < 0 || y1 < 0 || x0 > 1920 || y0 > 1080;
}

void Painter::quad(SDL_Texture* texture, const Vec2 q[4], Vec2 uv0, Vec2 uv1, Color color) {
    const SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    const Vec2 uv[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    const BlendWhileSeeThrough blend(texture, c.a);
    if (copyIfUpright(renderer_, texture, q, uv, 4, c, stretch_, filled_)) return;
    if (!texture && fillRectangle(q, 4, false, color)) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q[i].x, q[i].y}, c, {uv[i].x, uv[i].y}};
    const SDL_Vertex corners[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
    drawTriangles(renderer_, texture, corners, 6, filled_);
}

void Painter::triangles(SDL_Texture* texture, const std::vector<MeshVertex>& mesh, const Affine2D& m, Color color) {
    const SDL_Color c = toSdl(color);
    if (c.a == 0 || mesh.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.size());
    std::vector<Vec2> pos, uv;
    pos.reserve(mesh.size());
    uv.reserve(mesh.size());
    for (const auto& p : mesh) {
        pos.push_back(m.apply(p.position));
        uv.push_back(p.uv);
    }
    const BlendWhileSeeThrough blend(texture, c.a);
    if (copyIfUpright(renderer_, texture, pos.data(), uv.data(), static_cast<int>(pos.size()), c, stretch_, filled_))
        return;
    if (!texture && fillRectangle(pos.data(), static_cast<int>(pos.size()), true, color)) return;
    for (size_t i = 0; i < pos.size(); ++i) v.push_back({{pos[i].x, pos[i].y}, c, {uv[i].x, uv[i].y}});
    drawTriangles(renderer_, texture, v.data(), v.size(), filled_);
}

}  // namespace eng
