// Draws the world through the main camera: sprites and scrolling textures sorted by
// sorting layer, then order in layer, then hierarchy order.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Camera.h"

namespace eng {

class Painter;
class TextureCache;
class World;
class SceneObject;
class Component;

class WorldRenderer {
public:
    /// One thing to draw, with its sort keys.
    struct Item {
        int layer = 0;
        int order = 0;
        Component* component = nullptr;
    };
    /// Everything the world draws now (objects under a canvas are the UI's), back to front.
    static std::vector<Item> collect(World& world);
    /// Whether an object and its children are the UI's to draw (a canvas); set by the
    /// presentation layer, which knows the UI.
    static inline std::function<bool(const SceneObject&)> drawnByUi;

    /// Fills the frame with `background`, then draws the world over it; what a sprite that
    /// hides the whole frame covers is left out.
    void draw(World& world, const CameraView& view, Painter& painter, TextureCache& textures, Color background);
    /// Number of items drawn in the last frame (after culling), for benchmarks.
    int drawnLastFrame() const { return drawn_; }

private:
    int drawn_ = 0;
};

}  // namespace eng
