// Chooses which of the colliders under a touch is "on top", the way the player sees it.
#pragma once

#include <functional>
#include <vector>

namespace eng {

class Collider2D;
class SceneObject;
class World;

/// The collider with the highest `touchPriority` wins; among equals, topmost = drawn last: the highest draw order (by
/// default the `sortingOrder` of the object's SpriteRenderer, read through the registry, 0 without one); among equals,
/// the object nearest the camera (smallest z); among those, the one later in hierarchy order.
class ObjectPicker {
public:
    using DrawOrder = std::function<double(const SceneObject&)>;

    /// The object of the topmost collider, or nullptr for none.
    static SceneObject* topmost(const std::vector<Collider2D*>& hits, const World& world, const DrawOrder& order);
    /// The `sortingOrder` field of the object's SpriteRenderer, or 0.
    static double spriteSortingOrder(const SceneObject& obj);
};

}  // namespace eng
