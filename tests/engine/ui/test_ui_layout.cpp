// Rectangles of widgets: anchors, pivots, scales down the hierarchy, and the Transform
// kept in step with anchoredPosition.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "support/TestEngine.h"

using eng::RectTransform;
using eng::UiRect;
using eng::Vec2;

namespace {

TEST(RectLayout, AnchorsPivotAndSizeDelta) {
    const UiRect parent{-100, -50, 200, 100};
    struct Case {
        Vec2 amin, amax, pivot, sizeDelta;
        Vec2 size, reference;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {40, 20}, {0, 0}},  // centred point
        {{0, 1}, {0, 1}, {0, 1}, {40, 20}, {40, 20}, {-100, 50}},                // upper left corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {180, 90}, {0, 0}},           // stretched with margins
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {200, 30}, {0, -50}},               // bottom bar
        {{0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {100, 100}, {-50, -50}},        // stretched, pivot low
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectTransform::sizeIn(parent, c.amin, c.amax, c.sizeDelta), c.size);
        EXPECT_EQ(RectTransform::anchorReference(parent, c.amin, c.amax, c.pivot), c.reference);
    }
    EXPECT_EQ(RectTransform::rectAround({40, 20}, {0.25f, 1}), (UiRect{-10, -20, 40, 20}));
}

const char* kPanelScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Box", "scale": [0.01, 0.01], "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [192000, 30000],
        "anchoredPosition": [0, 0]}],
     "children": [
       {"name": "Text", "components": [{"type": "RectTransform", "sizeDelta": [60000, 10000]},
                                       {"type": "Text", "fontSize": 400}]}]},
    {"name": "Corner", "components": [
       {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [200, 100],
        "anchoredPosition": [-10, -20]}]},
    {"name": "Turned", "rotation": 90, "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}]}
  ]}]})";

TEST(RectLayout, ScalesAndRotationsCarryDownToTheScreen) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Ui", kPanelScene);
    auto tree = eng::UiTree::build(t.world());
    // A box scaled 0.01 at the lower left: its child's units are a hundredth of a pixel,
    // so a local position in the tens of thousands is a few hundred pixels.
    eng::SceneObject* text = t.world().findPath("Canvas/Box/Text");
    text->transform().setLocalPosition({95017, 15189, 0});
    tree = eng::UiTree::build(t.world());
    const eng::UiNode* n = tree.nodeOf(text);
    ASSERT_TRUE(n);
    const Vec2 centre = n->screenCenter();
    EXPECT_NEAR(centre.x, 950.17f, 1e-2);
    EXPECT_NEAR(centre.y, 1080 - 151.89f, 1e-2);
    EXPECT_NEAR(n->toScreen.averageScale(), 0.01f, 1e-6) << "font size 400 draws at 4 pixels here";

    Vec2 q[4];
    tree.nodeOf(t.world().findPath("Canvas/Corner"))->screenCorners(q);
    EXPECT_NEAR(q[0].x, 1920 - 10 - 200, 1e-3);
    EXPECT_NEAR(q[0].y, 20, 1e-3);
    EXPECT_NEAR(q[2].x, 1910, 1e-3);
    EXPECT_NEAR(q[2].y, 120, 1e-3);

    tree.nodeOf(t.world().findPath("Canvas/Turned"))->screenCorners(q);
    // Turned a quarter: 100 wide and 200 high on screen, around the centre.
    EXPECT_NEAR(std::abs(q[0].x - q[2].x), 100, 1e-3);
    EXPECT_NEAR(std::abs(q[0].y - q[2].y), 200, 1e-3);
}

TEST(RectLayout, TransformAndAnchoredPositionStayInStep) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Ui", kPanelScene);
    eng::SceneObject* corner = t.world().findPath("Canvas/Corner");
    auto* rt = corner->getComponent<RectTransform>();
    // Anchored at the upper right corner (960, 540 from the canvas centre), pivot there too.
    EXPECT_EQ(rt->anchoredPosition(), Vec2(-10, -20));
    EXPECT_EQ(corner->transform().localPosition().xy(), Vec2(950, 520));

    corner->transform().setLocalPosition({900, 500, 3});
    EXPECT_EQ(rt->anchoredPosition(), Vec2(-60, -40)) << "moving the Transform moves the widget";

    rt->setAnchoredPosition({-1, -2});
    EXPECT_EQ(corner->transform().localPosition(), eng::Vec3(959, 538, 3)) << "depth is kept";

    rt->setAnchors({0, 0});  // same anchoredPosition, new reference point
    eng::UiTree::build(t.world());
    EXPECT_EQ(corner->transform().localPosition().xy(), Vec2(-961, -542));
    EXPECT_EQ(rt->anchoredPosition(), Vec2(-1, -2));
}

TEST(RectLayout, APrefabPlacedAtAPositionKeepsIt) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "W", "position": [100, 50, 0], "components": [{"type": "RectTransform", "anchoredPosition": [7, 7]}]}]}]})");
    auto* rt = t.world().findPath("Canvas/W")->getComponent<RectTransform>();
    EXPECT_EQ(rt->anchoredPosition(), Vec2(100, 50));
}

}  // namespace
