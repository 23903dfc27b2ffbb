// Sprites: named pictures from assets/art (SVG or PNG) with their pivot and scale.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Registry.h"

namespace eng {

/// One picture as the game names it (the file stem, e.g. "푸실0"). Immutable once made.
struct Sprite {
    std::string name;
    std::string path;  ///< the file it is drawn from
    int width = 0;     ///< intrinsic size in pixels (an SVG's width/height or viewBox)
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};  ///< 0..1 across the picture from its bottom left corner
    float pixelsPerUnit = 100;
    bool isVector = false;
    /// The larger side an SVG is rasterised at, however large it is drawn (0: no limit).
    /// Smooth pictures (a vignette, a soft glow) look the same from a small texture scaled up.
    int maxRasterSize = 0;

    /// Size in world units at scale 1.
    Vec2 worldSize() const {
        return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
    }
};

/// Shared handle to a sprite; empty means "no sprite". Two handles to the same name are
/// the same pointer, so sprites compare by identity.
using SpriteRef = std::shared_ptr<const Sprite>;

/// In scene files a sprite is its name (or null for none).
template <>
struct FieldTraits<SpriteRef> {
    static void read(const json& j, SpriteRef& v, LoadContext&);
    static json write(const SpriteRef& v) { return v ? json(v->name) : json(); }
};

/// The sprite named `name` from the running engine's assets, or empty (no warning).
SpriteRef findSprite(const std::string& name);

}  // namespace eng
