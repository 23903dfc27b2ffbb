/*
 * Binds the canvas to a camera through a reference, and registers the component with its sorting
 * order and camera fields.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Registry.h"
#include "engine/render/Camera.h"

namespace eng {

void Canvas::setWorldCamera(Camera* camera) { worldCamera_ = refTo(camera); }

void Canvas::registerType() {
    ComponentRegistry::instance()
        .component<Canvas>("Canvas")
        .field("sortingOrder", &Canvas::sortingOrder_)
        .field("worldCamera", &Canvas::worldCamera_);
}

}  // namespace eng
