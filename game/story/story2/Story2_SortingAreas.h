// The cornfield's drawing order: a row of tall corn runs across the field with a gap for
// the path, so a figure north of the row is drawn behind the corn (order 1) and a figure
// south of it in front (order 3); in the gap the order stays as it was.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// One figure whose drawing order follows the areas: its sprite and its object.
struct myStruct {
    eng::Ref<eng::SpriteRenderer> sr;
    eng::Ref<eng::SceneObject> tr;
};

class Story2_SortingAreas {
public:
    /// The order for a figure at `p` whose order is `current` now.
    static int orderAt(eng::Vec2 p, int current);
    /// Sets the figure's order from where it stands (`SetSortingOrder`).
    static void apply(const myStruct& m);
    /// Registers the figure record for scene files.
    static void describe();
};

}  // namespace game
