// Draws a laid-out user interface: images, texts and sprites under canvases, in order,
// with group alphas and button tints.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Texture;

namespace eng {

class GlyphCache;
class Graphic;
class Image;
class Painter;
class SpriteRenderer;
class Text;
class TextureCache;
class UiTree;
struct UiNode;

class UiRenderer {
public:
    UiRenderer(Painter& painter, TextureCache& textures, GlyphCache& glyphs)
        : painter_(painter), textures_(textures), glyphs_(glyphs) {}

    /// Draws the nodes of `tree` from `first` on.
    void draw(const UiTree& tree, size_t first = 0);
    /// The last node with an image that hides the whole frame (opaque, upright, covering
    /// every pixel): nothing drawn before it shows. Empty when there is none.
    std::optional<size_t> lastFrameCover(const UiTree& tree);

private:
    void collectTints(const UiTree& tree);
    Color finalColor(const Graphic& g, const UiNode& n) const;
    void drawImage(const Image& image, const UiNode& n);
    void drawText(const Text& text, const UiNode& n);
    void drawSprite(const SpriteRenderer& r, const UiNode& n);
    /// The image's texture at the size it is drawn in `n` (nullptr for a plain rectangle).
    SDL_Texture* imageTexture(const Image& image, const UiNode& n);
    bool hidesFrame(const Image& image, const UiNode& n);

    Painter& painter_;
    TextureCache& textures_;
    GlyphCache& glyphs_;
    std::unordered_map<const Graphic*, Color> tints_;
};

}  // namespace eng
