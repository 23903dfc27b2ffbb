#include "game/explore/DepthSort.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

int DepthSort::orderFor(float y, int offset) {
    // y * 20 taken to the nearest whole number (halves to even) before the offset is added, as
    // always; in 64 bits, so that far from the origin the order stays at the end of an int's range.
    double steps = std::nearbyint(static_cast<double>(y) * 20.0);
    if (std::isnan(steps)) steps = 0;
    steps = std::clamp(steps, -1e18, 1e18);
    const long long order = static_cast<long long>(offset) - static_cast<long long>(steps);
    return static_cast<int>(
        std::clamp<long long>(order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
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
