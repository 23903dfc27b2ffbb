/*
 * Turns a laid-out UiTree into Painter calls, node by node in tree order, so later nodes land on
 * top. A frame can start with lastFrameCover(), whose index may be passed to draw() as `first` to
 * leave out what would be hidden. Both rely on tints_: lastFrameCover() refills it on every call,
 * draw() fills it only when it is empty. Images and texts take their colour from finalColor(),
 * which reads that table; sprites use their own colour and the group alpha.
 */
#include "engine/ui/UiRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {
// Length on screen of a vector given in a node's own units. The translation is left out, so at
// scale 2 the edge {100, 0} gives 200 wherever the node stands.
float edgeLength(const Affine2D& m, Vec2 v) { return m.applyLinear(v).magnitude(); }

}  // namespace

void UiRenderer::draw(const UiTree& tree, size_t first) {
    if (tints_.empty()) collectTints(tree);
    for (size_t i = first; i < tree.nodes().size(); ++i) {
        const UiNode& n = tree.nodes()[i];
        // Children are nodes of their own with the alpha already multiplied in, so this skips one
        // node, not a subtree.
        if (n.alpha <= 0) continue;
        for (auto& c : n.object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            // Within this branch `i` is the Image and hides the node index of the outer loop.
            if (auto* i = dynamic_cast<Image*>(c.get()))
                drawImage(*i, n);
            else if (auto* t = dynamic_cast<Text*>(c.get()))
                drawText(*t, n);
            else if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()))
                drawSprite(*r, n);
        }
    }
}

std::optional<size_t> UiRenderer::lastFrameCover(const UiTree& tree) {
    // Must come before hidesFrame(), which reads the tints through finalColor(): a tint with alpha
    // below 1 keeps an image from covering.
    collectTints(tree);
    // Counts down with an unsigned index: three nodes are visited as 2, 1, 0, and an empty tree
    // not at all.
    for (size_t i = tree.nodes().size(); i-- > 0;) {
        const UiNode& n = tree.nodes()[i];
        if (n.alpha < 1) continue;
        for (Image* image : n.object->getComponents<Image>())
            if (image->isActiveAndEnabled() && hidesFrame(*image, n)) return i;
    }
    return std::nullopt;
}

bool UiRenderer::hidesFrame(const Image& image, const UiNode& n) {
    // An image that keeps its aspect may be fitted into a smaller part of its rectangle, so the
    // corners tested below would promise too much.
    if (finalColor(image, n).a < 1 || image.preserveAspect()) return false;
    if (image.fillMethod() != FillMethod::None && image.fillAmount() < 1) return false;
    Vec2 q[4];
    n.screenCorners(q);
    if (!Painter::coversFrame(q)) return false;
    // Without a sprite the image is a plain rectangle, and its colour was already found opaque
    // above.
    if (!image.sprite()) return true;
    // A sprite whose texture is missing hides nothing, in step with drawImage(), which then draws
    // nothing.
    SDL_Texture* tex = imageTexture(image, n);
    return tex && textures_.isOpaque(tex);
}

SDL_Texture* UiRenderer::imageTexture(const Image& image, const UiNode& n) {
    const Sprite* s = image.sprite().get();
    if (!s) return nullptr;
    const ImageMesh::Settings set = ImageMesh::of(image);
    const UiRect r = set.preserveAspect ? ImageMesh::fitted(n.rect, set.spriteSize) : n.rect;
    // Measuring the transformed edges rather than a bounding box keeps the requested size the same
    // when the node is rotated.
    return textures_.texture(
        *s, TextureCache::drawnSize(*s, edgeLength(n.toScreen, {r.w, 0}), edgeLength(n.toScreen, {0, r.h})));
}

// Keyed by the graphic a button targets, which need not sit on the button's own object. If two
// buttons share a target, the later one in tree order wins.
void UiRenderer::collectTints(const UiTree& tree) {
    tints_.clear();
    for (const UiNode& n : tree.nodes())
        for (Button* b : n.object->getComponents<Button>())
            if (Graphic* g = b->targetGraphic()) tints_[g] = b->tint(n.interactable);
}

Color UiRenderer::finalColor(const Graphic& g, const UiNode& n) const {
    Color c = g.color();
    if (auto it = tints_.find(&g); it != tints_.end()) c = multiply(c, it->second);
    // Group alpha comes last and touches only the alpha: 0.8 after tinting under a group alpha of
    // 0.5 gives 0.4.
    c.a *= n.alpha;
    return c;
}

void UiRenderer::drawImage(const Image& image, const UiNode& n) {
    const Color color = finalColor(image, n);
    if (color.a <= 0) return;
    SDL_Texture* tex = imageTexture(image, n);
    // A null texture means a plain coloured rectangle to the painter, so a sprite without a
    // texture must stop here.
    if (image.sprite() && !tex) return;
    painter_.triangles(tex, ImageMesh::build(n.rect, ImageMesh::of(image)), n.toScreen, color);
}

void UiRenderer::drawText(const Text& text, const UiNode& n) {
    if (text.text().empty()) return;
    const Color color = finalColor(text, n);
    const float scale = n.toScreen.averageScale();
    // A font size of 24 at scale 1.5 asks for a 36 pixel face.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
    // The scale test also protects the divisions by `scale` further down.
    if (color.a <= 0 || pixelSize < 1 || scale <= 0) return;
    GlyphCache::Face* face = glyphs_.face(pixelSize, text.fontStyle());
    if (!face) return;
    // Lay out in screen pixels (the size the glyphs are rasterised at), then carry each
    // glyph back into the widget's units so rotation and mirroring still apply.
    TextLayoutOptions o;
    o.boxWidth = n.rect.w * scale;
    o.boxHeight = n.rect.h * scale;
    o.alignment = text.alignment();
    o.wrap = text.wrap();
    o.lineSpacing = text.lineSpacing();
    const TextLayoutResult layout = text.fullText().empty()
                                        ? layoutText(decodeUtf8(text.text()), o, *face)
                                        : layoutTyped(decodeUtf8(text.text()), decodeUtf8(text.fullText()), o, *face);
    const bool axisAligned = n.toScreen.b == 0 && n.toScreen.c == 0;
    // The layout counts y downwards from the top of the box, while the widget's own y points up,
    // hence the subtraction from `top` below.
    const float top = n.rect.y + n.rect.h;
    for (const PlacedGlyph& pg : layout.glyphs) {
        const GlyphCache::Glyph& g = face->glyph(pg.ch);
        if (!g.texture) continue;
        const float lx = n.rect.x + pg.x / scale, ly = top - pg.y / scale;
        const float gw = static_cast<float>(g.width) / scale, gh = static_cast<float>(g.height) / scale;
        Vec2 q[4] = {n.toScreen.apply({lx, ly}), n.toScreen.apply({lx + gw, ly}), n.toScreen.apply({lx + gw, ly - gh}),
                     n.toScreen.apply({lx, ly - gh})};
        if (axisAligned) {
            // Whole pixels keep small glyphs crisp.
            const Vec2 shift{std::round(q[0].x) - q[0].x, std::round(q[0].y) - q[0].y};
            // One shift for all four corners keeps the glyph's size: a first corner at (10.3,
            // 20.6) moves the whole quad by (-0.3, 0.4).
            for (auto& p : q) p += shift;
        }
        painter_.quad(g.texture, q, {0, 0}, {1, 1}, color);
    }
}

void UiRenderer::drawSprite(const SpriteRenderer& r, const UiNode& n) {
    const Sprite* s = r.sprite().get();
    if (!s || s->width <= 0 || s->height <= 0) return;
    const float w = static_cast<float>(s->width), h = static_cast<float>(s->height);
    // The pivot is a fraction of the sprite's size and lies on the node's origin: width 100 with
    // pivot 0.5 starts at -50.
    const float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
    const Affine2D& m = n.toScreen;
    // Upper left, upper right, lower right, lower left; the width and height measured on the next
    // line depend on this order.
    const Vec2 q[4] = {m.apply({x0, y0 + h}), m.apply({x0 + w, y0 + h}), m.apply({x0 + w, y0}), m.apply({x0, y0})};
    SDL_Texture* tex = textures_.texture(*s, TextureCache::drawnSize(*s, distance(q[0], q[1]), distance(q[1], q[2])));
    if (!tex) return;
    Color c = r.color();
    c.a *= n.alpha;
    // Flipping swaps the texture coordinates only, so the quad and its pivot stay in place.
    painter_.quad(tex, q, {r.flipX() ? 1.0f : 0.0f, r.flipY() ? 1.0f : 0.0f},
                  {r.flipX() ? 0.0f : 1.0f, r.flipY() ? 0.0f : 1.0f}, c);
}

}  // namespace eng
