/*
 * Checks a layer name before the setter stores it, and registers the private fields under their
 * names with ComponentRegistry.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"

namespace eng {

void SpriteRenderer::setSortingLayerName(const std::string& name) {
    if (SortingLayers::index(name) < 0) {
        Log::warning("no sorting layer named \"" + name + "\"");
        return;
    }
    sortingLayerName_ = name;
}

// Looked up by name on each call, so no stored index can go stale.
int SpriteRenderer::sortingLayerIndex() const { return SortingLayers::index(sortingLayerName_); }

void SpriteRenderer::registerType() {
    // Fields are bound straight to the members, bypassing setSortingLayerName(), so validate
    // checks the layer name itself.
    ComponentRegistry::instance()
        .component<SpriteRenderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_)
        .field("sortingLayerName", &SpriteRenderer::sortingLayerName_)
        .field("sortingOrder", &SpriteRenderer::sortingOrder_)
        .validate([](const SpriteRenderer& r) { return SortingLayers::check(r.sortingLayerName_); });
}

}  // namespace eng
