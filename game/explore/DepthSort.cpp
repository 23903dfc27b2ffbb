#include "game/explore/DepthSort.h"

#include <algorithm>
#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

int DepthSort::orderFor(float y, int offset) {
    const long long order = static_cast<long long>(offset) - eng::roundHalfEven(static_cast<double>(y) * 20.0);
    return static_cast<int>(std::clamp<long long>(order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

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
