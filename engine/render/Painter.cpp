#include "engine/render/Painter.h"

#include <SDL.h>

#include <cmath>
#include <cmath>

#include "engine/render/Affine2D.h"
#include "engine/ui/ImageMesh.h"

namespace eng {
namespace {
SDL_Color toSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
}  // namespace

void Painter::clear(Color c) {
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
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
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q[i].x, q[i].y}, c, {uv[i].x, uv[i].y}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void Painter::triangles(SDL_Texture* texture, const std::vector<MeshVertex>& mesh, const Affine2D& m, Color color) {
    const SDL_Color c = toSdl(color);
    if (c.a == 0 || mesh.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(mesh.size());
    // SDL's software renderer (2.26) crashes on a textured triangle whose edge lies exactly on
    // the right or bottom border of the target. A vertex on the border is moved one pixel past
    // it, where it is clipped away: the picture is the same.
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer_, &w, &h);
    if (w == 0 || h == 0) SDL_GetRendererOutputSize(renderer_, &w, &h);
    auto offBorder = [](float x, int border) { return std::abs(x - static_cast<float>(border)) < 0.5f ? x + 1.0f : x; };
    for (const auto& p : mesh) {
        const Vec2 s = m.apply(p.position);
        v.push_back({{offBorder(s.x, w), offBorder(s.y, h)}, c, {p.uv.x, p.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace eng
