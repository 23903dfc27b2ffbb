// Draws coloured, textured triangles and quads on an SDL renderer in logical pixels.
#pragma once

#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct MeshVertex;
struct Affine2D;

/// Component-wise product: a tint on a colour.
inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

    void clear(Color c);
    /// A quad with corners upper left, upper right, lower right, lower left (screen pixels)
    /// showing the texture rectangle uv0..uv1 (v down); no texture draws the colour.
    void quad(SDL_Texture* texture, const Vec2 corners[4], Vec2 uv0, Vec2 uv1, Color color);
    /// Triangles given in a widget's units, carried to the screen by `toScreen`.
    void triangles(SDL_Texture* texture, const std::vector<MeshVertex>& mesh, const Affine2D& toScreen, Color color);
    /// Whether a screen quad misses the 1920 x 1080 frame entirely.
    static bool offScreen(const Vec2 corners[4]);

    SDL_Renderer* renderer() const { return renderer_; }
    /// Logical pixels filled so far by this painter (clears, copies clipped to the frame,
    /// triangles whole): the measure of overdraw.
    double pixelsFilled() const { return filled_; }

private:
    SDL_Renderer* renderer_;
    double filled_ = 0;
};

}  // namespace eng
