/*
 * Computes widget rectangles from anchors, pivot and size, and keeps anchoredPosition and the
 * Transform's local position in agreement. rect() needs the parent's rectangle, which may need its
 * own parent's in turn, and leaves the Transform alone. anchoredPosition(), setAnchoredPosition()
 * and layoutIn() go through sync(), which can write to either side.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

// syncedVersion_ is not copied: the copy must count as not yet laid out, so that a non-zero local
// position of its own wins in the first sync().
RectTransform::RectTransform(const RectTransform& o)
    : Component(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      anchoredPosition_(o.anchoredPosition_) {}

Vec2 RectTransform::sizeIn(const UiRect& p, Vec2 amin, Vec2 amax, Vec2 sizeDelta) {
    // With parent width 1920, anchors 0 and 1 and sizeDelta -100 the width is 1820; equal anchors
    // leave sizeDelta as the whole size.
    return {p.w * (amax.x - amin.x) + sizeDelta.x, p.h * (amax.y - amin.y) + sizeDelta.y};
}

Vec2 RectTransform::anchorReference(const UiRect& p, Vec2 amin, Vec2 amax, Vec2 pivot) {
    const Vec2 lo{p.x + p.w * amin.x, p.y + p.h * amin.y};
    const Vec2 hi{p.x + p.w * amax.x, p.y + p.h * amax.y};
    return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

UiRect RectTransform::canvasRect() { return {-960, -540, 1920, 1080}; }

Canvas* rootCanvasOf(const SceneObject& o) {
    Canvas* found = nullptr;
    for (const SceneObject* p = &o; p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>()) found = c;
    return found;
}

UiRect RectTransform::rectOf(const SceneObject& o) {
    if (Canvas* c = o.getComponent<Canvas>(); c && rootCanvasOf(o) == c) return canvasRect();
    if (const RectTransform* rt = o.getComponent<RectTransform>()) return rt->rect();
    return {};
}

UiRect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    return parent ? rectOf(*parent) : canvasRect();
}

UiRect RectTransform::rect() const {
    return rectAround(sizeIn(parentRect(), anchorMin_, anchorMax_, sizeDelta_), pivot_);
}

void RectTransform::sync(const UiRect& parentRect) {
    Transform& t = transform();
    const Vec2 ref = anchorReference(parentRect, anchorMin_, anchorMax_, pivot_);
    const Vec3 local = t.localPosition();
    const bool firstTime = !syncedVersion_;
    const bool transformMoved = syncedVersion_ && *syncedVersion_ != t.version();
    // With the reference at -860 and local x at -800, anchoredPosition becomes 60. In the other
    // cases the field stands and the Transform is moved to fit, as after an anchor change.
    if ((firstTime && (local.x != 0 || local.y != 0)) || transformMoved) anchoredPosition_ = local.xy() - ref;
    const Vec2 want = ref + anchoredPosition_;
    if (want.x != local.x || want.y != local.y) t.setLocalPosition({want.x, want.y, local.z});
    // Read after the write above, so that this object's own move is not taken for an outside one
    // next time.
    syncedVersion_ = t.version();
}

Vec2 RectTransform::anchoredPosition() {
    sync(parentRect());
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    anchoredPosition_ = p;
    // Must come before sync(), or a Transform moved since the last sync would overwrite p.
    syncedVersion_ = transform().version();  // the field is the newer value now
    sync(parentRect());
}

UiRect RectTransform::layoutIn(const UiRect& parentRect) {
    sync(parentRect);
    return rectAround(sizeIn(parentRect, anchorMin_, anchorMax_, sizeDelta_), pivot_);
}

void RectTransform::registerType() {
    ComponentRegistry::instance()
        .component<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin_)
        .field("anchorMax", &RectTransform::anchorMax_)
        .field("pivot", &RectTransform::pivot_)
        .field("sizeDelta", &RectTransform::sizeDelta_)
        .field("anchoredPosition", &RectTransform::anchoredPosition_);
}

}  // namespace eng
