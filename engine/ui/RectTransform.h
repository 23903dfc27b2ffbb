// Where a widget sits inside its parent's rectangle: anchors, pivot, size and position.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace eng {

/// Component "RectTransform". Units are canvas units (reference pixels of the 1920 x 1080
/// canvas) scaled by the Transform scales above; y is up. The anchors pick a point (or a
/// stretched area) of the parent's rectangle; `anchoredPosition` puts the pivot relative
/// to that point; the size is the anchored area plus `sizeDelta`.
///
/// The Transform's local position is kept in step: it is the pivot's place relative to the
/// parent's pivot, so moving the Transform moves the widget and `anchoredPosition` follows.
/// When an object is first laid out, a non-zero local position (a prefab placed at a
/// position) wins over `anchoredPosition`; after that, whichever was changed last wins.
class RectTransform : public Component {
public:
    RectTransform() = default;
    RectTransform(const RectTransform& o);

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    /// Sets both anchors to one point.
    void setAnchors(Vec2 v) { anchorMin_ = anchorMax_ = v; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v) { pivot_ = v; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }
    Vec2 anchoredPosition();
    void setAnchoredPosition(Vec2 p);

    /// The rectangle in this object's own units (the pivot at the origin).
    UiRect rect() const;

    /// Lays the object out inside `parentRect` (the parent's rectangle in the parent's
    /// units): keeps the Transform in step and returns this object's own rectangle.
    UiRect layoutIn(const UiRect& parentRect);

    // ---- the layout rules, pure ----
    static Vec2 sizeIn(const UiRect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta);
    /// The point of the parent's rectangle that `anchoredPosition` counts from.
    static Vec2 anchorReference(const UiRect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot);
    static UiRect rectAround(Vec2 size, Vec2 pivot) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    /// The rectangle of the screen as the root canvas sees it: 1920 x 1080 centred on 0.
    static UiRect canvasRect();
    /// The rectangle of `o` in its own units, whatever it is (a root canvas, a widget, or a
    /// plain object, which has an empty rectangle at its origin).
    static UiRect rectOf(const SceneObject& o);

    static void registerType();

private:
    UiRect parentRect() const;
    void sync(const UiRect& parentRect);

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_{};
    std::optional<unsigned> syncedVersion_;  // the Transform version we last agreed with
};

/// The canvas at the top of `o`'s parent chain (itself included), or nullptr.
class Canvas;
Canvas* rootCanvasOf(const SceneObject& o);

}  // namespace eng
