/*
 * Turns a figure's position into a sorting order, using fixed bounds on each side of the gap.
 */
#include "game/story/story2/Story2_SortingAreas.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

int Story2_SortingAreas::orderAt(eng::Vec2 p, int current) {
    if (p.x <= -17.8f && p.y >= 10.2f) return 1;
    if ((p.x <= -19 && p.y < 10.2f) || (p.x > 0 && p.y < 9.5f)) return 3;
    if (p.x >= 0 && p.y >= 9.5f) return 1;
    // Keeping the order avoids a jump inside the gap: at (-10, 5) a figure holds the 1 or 3 it
    // came with, while (10, 5) gives 3.
    return current;
}

void Story2_SortingAreas::apply(const myStruct& m) {
    if (!m.sr || !m.tr) return;
    m.sr->setSortingOrder(orderAt(m.tr->transform().position().xy(), m.sr->sortingOrder()));
}

void Story2_SortingAreas::describe() {
    eng::ComponentRegistry::instance()
        .record<myStruct>("myStruct")
        .field("sr", &myStruct::sr)
        .field("tr", &myStruct::tr);
}

}  // namespace game
