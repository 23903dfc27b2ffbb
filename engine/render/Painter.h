// Draws coloured, textured triangles and quads on an SDL renderer in logical pixels.
#pragma once

#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

struct MeshVertex;
struct Affine2D;
class StretchBuffer;

/// Textures whose pixels are all opaque are kept with SDL_BLENDMODE_NONE (TextureCache does
/// that): the painter draws them without blending, and blends them only for a draw with a
/// see-through colour.
/// Component-wise product: a tint on a colour.
inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// `pixels`: the surface a software renderer draws into (the window's own pixels, an
    /// off-screen frame), or nullptr. With it, see-through plain colours (fades, veils) are
    /// blended straight into those pixels, many at a time, instead of by SDL pixel by pixel.
    /// `stretch`: a buffer big see-through pictures are stretched into before they are blended
    /// (for software renderers), or nullptr.
    Painter(SDL_Renderer* renderer, SDL_Surface* pixels, StretchBuffer* stretch = nullptr)
        : renderer_(renderer), pixels_(pixels), stretch_(stretch) {}

    void clear(Color c);
    /// A quad with corners upper left, upper right, lower right, lower left (screen pixels)
    /// showing the texture rectangle uv0..uv1 (v down); no texture draws the colour.
    void quad(SDL_Texture* texture, const Vec2 corners[4], Vec2 uv0, Vec2 uv1, Color color);
    /// Triangles given in a widget's units, carried to the screen by `toScreen`.
    void triangles(SDL_Texture* texture, const std::vector<MeshVertex>& mesh, const Affine2D& toScreen, Color color);
    /// Whether a screen quad misses the 1920 x 1080 frame entirely.
    static bool offScreen(const Vec2 corners[4]);
    /// Whether a screen quad is an upright rectangle.
    static bool coversRectangle(const Vec2 corners[4]);
    /// Whether a screen quad is an upright rectangle holding the whole frame.
    static bool coversFrame(const Vec2 corners[4]);

    SDL_Renderer* renderer() const { return renderer_; }
    /// Logical pixels filled so far by this painter (clears, copies and triangles, the parts
    /// inside the frame): the measure of overdraw.
    double pixelsFilled() const { return filled_; }

private:
    bool fillRectangle(const Vec2* pos, int n, bool triangles, Color color);

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_ = nullptr;
    StretchBuffer* stretch_ = nullptr;
    double filled_ = 0;
};

}  // namespace eng
