/*
 * Walks object trees to work out which sprites they can draw and at what pixel size, and which
 * sprite files their component fields name. Planning starts in world space, where a camera size
 * gives the pixels per unit, and changes to canvas measurement at each Canvas it meets. Visibility
 * is passed down the recursion as a flag instead of ending it, so switched-off objects are still
 * listed. The file search is separate: it reads field values through the component registry and
 * ignores size and visibility.
 */
#include "engine/present/PicturePlanner.h"

#include <cmath>
#include <functional>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Parents come before children, and a destroyed object hides its whole subtree from the visitor.
void visitAll(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
    if (o.isDestroyed()) return;
    fn(o);
    for (auto& c : o.children()) visitAll(*c, fn);
}

float orthographicSizeAmong(const std::vector<SceneObject*>& roots, float fallback) {
    float found = fallback;
    bool have = false;
    for (SceneObject* r : roots)
        visitAll(*r, [&](SceneObject& o) {
            // The first match in depth-first order wins. An object with this name but no Camera
            // does not end the search.
            if (have || o.name() != "Main Camera") return;
            if (Camera* c = o.getComponent<Camera>()) {
                found = c->orthographicSize();
                have = true;
            }
        });
    return found;
}

struct Planner {
    float pixelsPerUnit;
    std::vector<PlannedPicture> out;

    // Missing sprites and those without any area are skipped; the edges are the lengths in pixels
    // at which the whole sprite is drawn.
    void add(const Sprite* s, float edgeU, float edgeV, bool shown) {
        if (s && s->width > 0 && s->height > 0) out.push_back({s, TextureCache::drawnSize(*s, edgeU, edgeV), shown});
    }

    void world(SceneObject& o, bool parentShown = true) {
        if (o.isDestroyed()) return;
        const bool shown = parentShown && o.activeSelf();
        // From here on the canvas rules cover the whole subtree, so world scale is not applied to
        // it and its children are not visited twice.
        if (o.getComponent<Canvas>()) {
            canvas(o, shown);
            return;
        }
        const Vec3 scale = o.transform().lossyScale();
        // A mirrored object has a negative scale but still covers a positive number of pixels.
        const float sx = std::abs(scale.x) * pixelsPerUnit, sy = std::abs(scale.y) * pixelsPerUnit;
        for (auto& c : o.components()) {
            if (c->isDestroyed()) continue;
            if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()); r && r->sprite()) {
                const Vec2 size = r->sprite()->worldSize();
                add(r->sprite().get(), size.x * sx, size.y * sy, shown && c->enabled());
            } else if (auto* t = dynamic_cast<ScrollingTexture*>(c.get()); t && t->sprite()) {
                // The texture repeats across the area, so one repeat is what counts: 10 units wide
                // with tiling 2 draws each copy 5 units wide.
                add(t->sprite().get(), t->size().x * sx / t->tiling().x, t->size().y * sy / t->tiling().y,
                    shown && c->enabled());
            }
        }
        for (auto& ch : o.children()) world(*ch, shown);
    }

    void canvas(SceneObject& root, bool shown) {
        // Only lengths are measured through this matrix, so the offset stays zero and the vertical
        // flip does not change the result.
        const Affine2D toScreen{1, 0, 0, -1, 0, 0};
        for (auto& ch : root.children()) widget(*ch, toScreen, shown);
    }

    void widget(SceneObject& o, const Affine2D& parent, bool parentShown) {
        if (o.isDestroyed()) return;
        const bool shown = parentShown && o.activeSelf();
        const Transform& t = o.transform();
        // Rotation and scale build up from parent to child; the position is left out because it
        // does not affect size.
        const Affine2D m = parent * Affine2D::trs({0, 0}, t.localEuler().z, t.localScale().xy());
        const RectTransform* rt = o.getComponent<RectTransform>();
        const UiRect rect = rt ? rt->rect() : UiRect{};
        for (auto& c : o.components()) {
            if (c->isDestroyed()) continue;
            if (auto* image = dynamic_cast<Image*>(c.get()); image && image->sprite()) {
                const ImageMesh::Settings set = ImageMesh::of(*image);
                // With the aspect kept, the picture fills only the fitted part of the rectangle,
                // and that smaller part sets its size.
                const UiRect r = set.preserveAspect ? ImageMesh::fitted(rect, set.spriteSize) : rect;
                // Measuring the transformed edges keeps rotation from changing the size: a width
                // of 100 under a scale of 2 gives 200 at any angle.
                add(image->sprite().get(), m.applyLinear({r.w, 0}).magnitude(), m.applyLinear({0, r.h}).magnitude(),
                    shown && c->enabled());
            } else if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()); s && s->sprite()) {
                // A sprite renderer inside a canvas is measured by its sprite's own pixel size,
                // not by the object's rectangle.
                const float w = static_cast<float>(s->sprite()->width), h = static_cast<float>(s->sprite()->height);
                add(s->sprite().get(), m.applyLinear({w, 0}).magnitude(), m.applyLinear({0, h}).magnitude(),
                    shown && c->enabled());
            }
        }
        for (auto& ch : o.children()) widget(*ch, m, shown);
    }
};

// Sprite names inside a field's value: a name, or names in lists and records.
void spriteNamesIn(const json& v, std::vector<std::string>& out) {
    if (v.is_string()) {
        // Any string may turn up here, so text that matches no sprite is passed over silently.
        if (SpriteRef s = findSprite(v.get<std::string>())) out.push_back(s->path);
    } else if (v.is_array() || v.is_object()) {
        for (const auto& x : v) spriteNamesIn(x, out);
    }
}

}  // namespace

std::vector<PlannedPicture> PicturePlanner::plan(const std::vector<SceneObject*>& roots, float orthographicSize) {
    const float ortho = orthographicSizeAmong(roots, orthographicSize);
    // An orthographic size is half the visible height: size 5 on a height of 1000 would give 1000
    // / 10 = 100 pixels per unit. A size of zero or less falls back to 100.
    Planner p{ortho > 0 ? static_cast<float>(Canvas::kReferenceHeight) / (2.0f * ortho) : 100.0f, {}};
    for (SceneObject* r : roots) p.world(*r);
    // A member of a local is not moved implicitly on return, so without std::move the list would
    // be copied.
    return std::move(p.out);
}

std::vector<std::string> PicturePlanner::filesNamed(const std::vector<SceneObject*>& roots) {
    std::vector<std::string> out;
    for (SceneObject* r : roots)
        visitAll(*r, [&](SceneObject& o) {
            for (auto& c : o.components()) {
                // Components that carry no type information are looked up by their C++ type; those
                // still unknown are skipped.
                const TypeInfo* type = c->type() ? c->type() : ComponentRegistry::instance().find(typeid(*c));
                if (!type) continue;
                // Here write turns the field's current value into JSON, which is then searched. A
                // file named by several fields appears several times in the result.
                for (const FieldBinding& f : type->fields)
                    if (!f.isStatic && f.write) spriteNamesIn(f.write(c.get()), out);
            }
        });
    return out;
}

}  // namespace eng
