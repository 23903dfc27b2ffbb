/*
 * Picks the object on top among the colliders hit. topmost first numbers the hit objects by
 * walking the active hierarchy, then compares the colliders by a tuple of ranks. Without a
 * caller's draw order it asks spriteSortingOrder, where a missing component, field or number
 * counts as 0.
 */
#include "engine/physics/ObjectPicker.h"

#include <tuple>
#include <unordered_map>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace eng {

double ObjectPicker::spriteSortingOrder(const SceneObject& obj) {
    // Read through the registry so that physics does not depend on the renderer's code.
    const Component* sprite = obj.getComponentByName("SpriteRenderer");
    if (!sprite || !sprite->type()) return 0;
    const FieldBinding* field = sprite->type()->field("sortingOrder");
    if (!field) return 0;
    const json v = field->write(static_cast<const void*>(sprite));
    return v.is_number() ? v.get<double>() : 0;
}

SceneObject* ObjectPicker::topmost(const std::vector<Collider2D*>& hits, const World& world, const DrawOrder& order) {
    if (hits.empty()) return nullptr;
    std::unordered_map<const SceneObject*, int> place;
    // Colliders on one object share an entry; -1 ranks an object the walk does not reach below
    // those it does.
    for (Collider2D* c : hits) place[&c->object()] = -1;
    int index = 0, left = static_cast<int>(place.size());
    world.visitActive([&](SceneObject& o) {
        if (auto it = place.find(&o); it != place.end()) {
            it->second = index;
            --left;
        }
        ++index;
        return left > 0;
    });
    auto rank = [&](const Collider2D& c) {
        const SceneObject& o = c.object();
        const double drawn = order ? order(o) : spriteSortingOrder(o);
        // Tuples compare from left to right, so a later value matters only on a tie. z is negated
        // to let the smaller one win.
        return std::make_tuple(c.touchPriority, drawn, -o.transform().position().z, place[&o]);
    };
    const Collider2D* best = nullptr;
    // The strict comparison keeps the earlier hit on a full tie.
    for (Collider2D* c : hits)
        if (!best || rank(*c) > rank(*best)) best = c;
    return &best->object();
}

}  // namespace eng
