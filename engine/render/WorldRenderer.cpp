/*
 * Walks the scene tree into a flat list of sprites and scrolling textures, sorts it back to front
 * and paints it through the camera. Each item's local rectangle goes through one affine matrix to
 * screen corners, and those corners serve for culling, for choosing the texture size and for the
 * quad itself. Before painting, the list is searched from its front end for a sprite that hides
 * the whole frame, so that drawing can start there.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/World.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Painter.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

// The object's local units to logical screen pixels, through the camera.
Affine2D objectToScreen(const Transform& t, const CameraView& view) {
    // World y grows upwards and screen y downwards, hence the negative scale for y. With 100
    // pixels per unit, a 1920 x 1080 screen and the camera at (1, 2), the offsets are 860 and 740,
    // so the camera's own position lands on (960, 540), the centre.
    const float ppu = 1.0f / view.unitsPerPixel();
    const Vec3 p = t.position();
    const Affine2D worldToScreen{ppu,
                                 0,
                                 0,
                                 -ppu,
                                 static_cast<float>(view.screenWidth) * 0.5f - view.position.x * ppu,
                                 static_cast<float>(view.screenHeight) * 0.5f + view.position.y * ppu};
    const Vec3 s = t.lossyScale();
    return worldToScreen * Affine2D::trs(p.xy(), t.rotationZ(), s.xy());
}

// A sprite's corners on screen (upper left, upper right, lower right, lower left).
bool spriteQuad(const SpriteRenderer& r, const CameraView& view, Vec2 q[4]) {
    const Sprite* s = r.sprite().get();
    if (!s || s->width <= 0 || s->height <= 0) return false;
    const Vec2 size = s->worldSize();
    // The pivot is a fraction of the size and becomes the local origin: pivot 0.5 on a sprite 2
    // units wide gives x from -1 to 1.
    const float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
    const Affine2D m = objectToScreen(r.transform(), view);
    q[0] = m.apply({x0, y0 + size.y});
    q[1] = m.apply({x0 + size.x, y0 + size.y});
    q[2] = m.apply({x0 + size.x, y0});
    q[3] = m.apply({x0, y0});
    return true;
}

// Measures the quad's top and right edges between corners, so the size asked for includes scale
// and zoom but does not change with rotation.
SDL_Texture* spriteTexture(const SpriteRenderer& r, const Vec2 q[4], TextureCache& textures) {
    const Sprite* s = r.sprite().get();
    return textures.texture(*s, TextureCache::drawnSize(*s, distance(q[0], q[1]), distance(q[1], q[2])));
}

// Whether the sprite hides the whole frame: opaque, untinted by alpha, covering every pixel.
bool hidesFrame(const SpriteRenderer& r, const CameraView& view, TextureCache& textures) {
    Vec2 q[4];
    // The tests on colour and geometry come first, so a texture is fetched only for a sprite that
    // already covers the frame.
    if (!r.sprite() || r.color().a < 1.0f || !spriteQuad(r, view, q) || !Painter::coversFrame(q)) return false;
    SDL_Texture* tex = spriteTexture(r, q, textures);
    return tex && textures.isOpaque(tex);
}

bool drawSprite(const SpriteRenderer& r, const CameraView& view, Painter& painter, TextureCache& textures) {
    Vec2 q[4];
    if (!spriteQuad(r, view, q) || Painter::offScreen(q)) return false;
    SDL_Texture* tex = spriteTexture(r, q, textures);
    if (!tex) return false;
    // A flip swaps the two ends of the texture range and leaves the corners alone, so the picture
    // mirrors inside the same quad.
    Vec2 uv0{r.flipX() ? 1.0f : 0.0f, r.flipY() ? 1.0f : 0.0f}, uv1{r.flipX() ? 0.0f : 1.0f, r.flipY() ? 0.0f : 1.0f};
    painter.quad(tex, q, uv0, uv1, r.color());
    return true;
}

bool drawScrolling(const ScrollingTexture& st, const CameraView& view, Painter& painter, TextureCache& textures) {
    const Sprite* s = st.sprite().get();
    if (!s) return false;
    const Vec2 size = st.size(), tiling = st.tiling();
    const Affine2D m = objectToScreen(st.transform(), view);
    const float x0 = -size.x * 0.5f, y0 = -size.y * 0.5f;
    const Vec2 whole[4] = {m.apply({x0, y0 + size.y}), m.apply({x0 + size.x, y0 + size.y}), m.apply({x0 + size.x, y0}),
                           m.apply({x0, y0})};
    if (Painter::offScreen(whole)) return false;
    // One tile's size on screen picks the texture size: a rectangle 1920 pixels wide with a tiling
    // of 4 asks for a picture 480 pixels wide.
    const float tileU = distance(whole[0], whole[1]) / tiling.x, tileV = distance(whole[1], whole[2]) / tiling.y;
    SDL_Texture* tex = textures.texture(*s, TextureCache::drawnSize(*s, tileU, tileV));
    if (!tex) return false;
    const auto xs = ScrollingTexture::segments(st.textureOffset().x, tiling.x);
    const auto ys = ScrollingTexture::segments(st.textureOffset().y, tiling.y);
    // Each pair of segments is one quad: from and to are fractions of the rectangle, the u values
    // the part of the picture shown there.
    for (const auto& sx : xs)
        for (const auto& sy : ys) {
            // Picture v grows upwards here; texture rows grow downwards.
            const float left = x0 + sx.from * size.x, right = x0 + sx.to * size.x;
            const float bottom = y0 + sy.from * size.y, top = y0 + sy.to * size.y;
            const Vec2 q[4] = {m.apply({left, top}), m.apply({right, top}), m.apply({right, bottom}),
                               m.apply({left, bottom})};
            // A segment with v from 0 to 0.25 samples texture rows 0.75 to 1, the lowest quarter
            // of the picture.
            painter.quad(tex, q, {sx.u0, 1.0f - sy.u1}, {sx.u1, 1.0f - sy.u0}, st.color());
        }
    return true;
}

void collectFrom(SceneObject& o, std::vector<WorldRenderer::Item>& out) {
    // Returning here drops the whole subtree, not just this object. The hook is tested before the
    // call because an empty std::function throws when called.
    if (!o.activeSelf() || o.isDestroyed() || (WorldRenderer::drawnByUi && WorldRenderer::drawnByUi(o))) return;
    for (auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()))
            out.push_back({r->sortingLayerIndex(), r->sortingOrder(), r});
        else if (auto* t = dynamic_cast<ScrollingTexture*>(c.get()))
            out.push_back({t->sortingLayerIndex(), t->sortingOrder(), t});
    }
    // Adding an object's own components before its children's gives the hierarchy order that the
    // sort keeps for ties.
    for (auto& child : o.children()) collectFrom(*child, out);
}
}  // namespace

std::vector<WorldRenderer::Item> WorldRenderer::collect(World& world) {
    std::vector<Item> items;
    for (auto& root : world.roots()) collectFrom(*root, items);
    // The sort must be stable: items with equal layer and order would otherwise lose their
    // hierarchy order and could swap places.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    return items;
}

void WorldRenderer::draw(World& world, const CameraView& view, Painter& painter, TextureCache& textures,
                         Color background) {
    drawn_ = 0;
    const std::vector<Item> items = collect(world);
    // Nothing under the last sprite that hides the whole frame shows: neither the
    // background colour nor the sprites before it are drawn.
    size_t first = items.size();
    // Stops with first one past the hiding sprite, or at 0 when there is none. If item 2 of 5
    // hides the frame, the loop ends at 3 and the decrement below makes item 2 the first one
    // drawn.
    while (first > 0) {
        auto* r = dynamic_cast<SpriteRenderer*>(items[first - 1].component);
        if (r && hidesFrame(*r, view, textures)) break;
        --first;
    }
    if (first == 0)
        painter.clear(background);
    else
        --first;
    for (size_t i = first; i < items.size(); ++i) {
        const Item& item = items[i];
        bool drawn = false;
        if (auto* r = dynamic_cast<SpriteRenderer*>(item.component))
            drawn = drawSprite(*r, view, painter, textures);
        else if (auto* t = dynamic_cast<ScrollingTexture*>(item.component))
            drawn = drawScrolling(*t, view, painter, textures);
        // Items culled off screen or left without a texture return false and are not counted.
        drawn_ += drawn ? 1 : 0;
    }
}

}  // namespace eng
