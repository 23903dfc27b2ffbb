/*
 * Flattens the scene's canvases into one list of nodes and answers touch queries on it. build()
 * collects the root canvases, sorts them, and lets visit() descend depth first, adding each parent
 * before its children. A node starts as a copy of its parent's, so transform, alpha and switches
 * accumulate on the way down. Since list order is drawing order, widgetAt() searches from the end
 * to find what lies on top.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UiNode::screenCorners(Vec2 out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = toScreen.apply(rect.corner(i));
}

namespace {
// Canvas units (origin at the centre, y up) to logical screen pixels (origin top left, y down).
const Affine2D kCanvasToScreen{1, 0, 0, -1, Canvas::kReferenceWidth * 0.5f, Canvas::kReferenceHeight * 0.5f};

// Works on values already inherited from the parent: an alpha of 0.5 above and 0.5 here leaves
// 0.25. The two flags can only be switched off on the way down, never back on.
void applyGroups(const SceneObject& o, UiNode& n) {
    for (const CanvasGroup* g : o.getComponents<CanvasGroup>()) {
        if (!g->isActiveAndEnabled()) continue;
        n.alpha *= g->alpha();
        n.interactable = n.interactable && g->interactable();
        n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts();
    }
}
}  // namespace

UiTree UiTree::build(World& world) { return build(world, false); }

UiTree UiTree::buildEverything(World& world) { return build(world, true); }

UiTree UiTree::build(World& world, bool everything) {
    struct Root {
        Canvas* canvas;
        size_t order;
    };
    std::vector<Root> roots;
    const auto addRoot = [&](SceneObject& o) {
        // A canvas nested under another is not a root; its object is reached through visit()
        // instead, so it is not listed twice.
        if (Canvas* c = o.getComponent<Canvas>();
            c && (everything ? c->enabled() : c->isActiveAndEnabled()) && rootCanvasOf(o) == c)
            roots.push_back({c, roots.size()});
        return true;
    };
    if (everything)
        world.visitAll(addRoot);
    else
        world.visitActive(addRoot);
    // Stability keeps canvases of equal sortingOrder in the order they were visited: A(0), B(1),
    // C(0) becomes A, C, B.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.canvas->sortingOrder() < b.canvas->sortingOrder(); });
    UiTree tree;
    for (const Root& r : roots) {
        SceneObject& o = r.canvas->object();
        UiNode n;
        n.object = &o;
        n.toScreen = kCanvasToScreen;
        // A root takes the fixed canvas rectangle and ignores its own transform; layout against a
        // parent begins with its children.
        n.rect = RectTransform::canvasRect();
        n.canvas = r.canvas;
        applyGroups(o, n);
        tree.nodes_.push_back(n);
        for (auto& child : o.children())
            if ((everything || child->activeSelf()) && !child->isDestroyed()) tree.visit(*child, n, n.rect, everything);
    }
    return tree;
}

void UiTree::visit(SceneObject& o, const UiNode& parent, const UiRect& parentRect, bool everything) {
    UiNode n = parent;
    n.object = &o;
    const Transform& t = o.transform();
    Vec2 pivotAt = t.localPosition().xy();
    // Clears the rectangle copied from the parent. An object without a RectTransform keeps this
    // empty one, and its children are laid out in it.
    n.rect = {};
    if (RectTransform* rt = o.getComponent<RectTransform>()) {
        n.rect = rt->layoutIn(parentRect);
        // Read again because layoutIn() may have moved the transform.
        pivotAt = t.localPosition().xy();
    }
    // The object's own placement applies first, then the parent's. A direct child of a root at
    // (100, 50) has its origin 100 pixels right of and 50 above the screen centre.
    n.toScreen = parent.toScreen * Affine2D::trs(pivotAt, t.localEuler().z, t.localScale().xy());
    applyGroups(o, n);
    // The list gets a copy; the recursion goes on with the local `n`, so growth of nodes_ cannot
    // invalidate the parent reference.
    nodes_.push_back(n);
    const UiRect mine = n.rect;
    for (auto& child : o.children())
        if ((everything || child->activeSelf()) && !child->isDestroyed()) visit(*child, n, mine, everything);
}

// The pointer leads into nodes_, so it must not outlive this tree.
const UiNode* UiTree::nodeOf(const SceneObject* o) const {
    for (const auto& n : nodes_)
        if (n.object == o) return &n;
    return nullptr;
}

bool UiTree::catchesTouches(const Graphic& g, const UiNode& node) {
    // The alpha is the groups' product, not the graphic's colour: a graphic with a fully
    // transparent colour can still catch touches.
    return g.isActiveAndEnabled() && g.raycastTarget() && node.blocksRaycasts && node.interactable && node.alpha > 0;
}

Graphic* UiTree::widgetAt(Vec2 p) const {
    std::vector<HitCandidate> candidates;
    // Runs parallel to `candidates`, so the index from topmost() picks the graphic.
    std::vector<Graphic*> graphics;
    for (const auto& n : nodes_)
        for (Graphic* g : n.object->getComponents<Graphic>()) {
            HitCandidate c;
            n.screenCorners(c.corners);
            c.catches = catchesTouches(*g, n);
            candidates.push_back(c);
            graphics.push_back(g);
        }
    const int i = topmost(candidates, p);
    return i < 0 ? nullptr : graphics[static_cast<size_t>(i)];
}

bool UiTree::quadContains(const Vec2 q[4], Vec2 p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = q[i], b = q[(i + 1) % 4];
        // The sign tells on which side of the edge `p` lies. For the square (0,0), (10,0),
        // (10,10), (0,10), the point (5,5) gives 50 four times; (15,5) gives -50 at the second
        // edge and is outside. A point on an edge gives 0 and sets neither flag.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive |= cross > 0;
        anyNegative |= cross < 0;
    }
    // A degenerate (zero-area) quad holds nothing.
    const float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
    // With all corners on one spot every cross product is 0, so without the area test such a quad
    // would hold every point.
    return area != 0 && !(anyPositive && anyNegative);
}

int UiTree::topmost(const std::vector<HitCandidate>& candidates, Vec2 p) {
    for (size_t i = candidates.size(); i-- > 0;)
        if (candidates[i].catches && quadContains(candidates[i].corners, p)) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
