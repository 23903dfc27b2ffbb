#include "game/explore/DepthSort.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DepthSort::apply() {
    const int order = orderFor(transform().position().y, offset);
    for (auto* r : object().getComponents<eng::SpriteRenderer>()) r->setSortingOrder(order);
}

void DepthSort::describe() {
    eng::ComponentRegistry::instance()
        .component<DepthSort>("DepthSort")
        .field("offset", &DepthSort::offset)
        .field("isStatic", &DepthSort::isStatic);
}

}  // namespace game
