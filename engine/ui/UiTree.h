// A snapshot of the user interface laid out for one moment: every active object under a
// canvas with its place on screen, in drawing order. Built from the scene, no SDL needed.
#pragma once

#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;
class Graphic;
class SceneObject;
class World;

struct UiNode {
    SceneObject* object = nullptr;
    Affine2D toScreen;         ///< the object's own units to logical screen pixels (y down)
    UiRect rect;               ///< its rectangle in its own units
    float alpha = 1;           ///< product of the group alphas above (itself included)
    bool interactable = true;  ///< no group above (or on it) switched interaction off
    bool blocksRaycasts = true;
    const Canvas* canvas = nullptr;

    /// The rectangle's corners on screen (upper left, upper right, lower right, lower left).
    void screenCorners(Vec2 out[4]) const;
    Vec2 screenCenter() const { return toScreen.apply(rect.center()); }
};

/// A widget that may catch a touch, in drawing order.
struct HitCandidate {
    Vec2 corners[4];
    bool catches = false;
};

class UiTree {
public:
    /// Lays out every enabled root canvas of `world` (this also keeps RectTransforms and
    /// their Transforms in step). Canvases in sortingOrder, then hierarchy order.
    static UiTree build(World& world);
    /// The same for every canvas and object, switched on or not, as each would be laid out
    /// if it and everything above it were switched on (for checks of the whole scene).
    static UiTree buildEverything(World& world);

    const std::vector<UiNode>& nodes() const { return nodes_; }
    /// The node of `o`, or nullptr when it is not drawn as user interface now.
    const UiNode* nodeOf(const SceneObject* o) const;

    /// Whether `g` on `node` catches touches (see Graphic).
    static bool catchesTouches(const Graphic& g, const UiNode& node);
    /// The graphic that receives a press at `screenPoint`: the last one drawn whose
    /// rectangle holds the point and that catches touches; nullptr when none does.
    Graphic* widgetAt(Vec2 screenPoint) const;

    /// Index of the last candidate that catches touches and holds `p`, or -1.
    static int topmost(const std::vector<HitCandidate>& candidates, Vec2 p);
    /// Whether the convex quad (either winding) holds `p`, edges included.
    static bool quadContains(const Vec2 corners[4], Vec2 p);

private:
    static UiTree build(World& world, bool everything);
    void visit(SceneObject& o, const UiNode& parent, const UiRect& parentRect, bool everything);
    std::vector<UiNode> nodes_;
};

}  // namespace eng
