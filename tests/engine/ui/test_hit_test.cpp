// Which widget catches a touch, "over a widget", and buttons' presses and clicks.
#include <gtest/gtest.h>

#include "engine/present/EngineDemo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTree.h"
#include "support/TestEngine.h"

using eng::Vec2;

namespace {

// The same square is listed in both winding orders because a mirrored widget turns its corners the
// other way round. A corner such as {10, 10} counts as inside, while {10.01, 5} is already out.
TEST(QuadHit, ConvexQuadsEitherWindingEdgesIncluded) {
    const Vec2 cw[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Vec2 ccw[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // The diamond's bounding box is 0..10 both ways, so {1, 1} tells a real quad test from a box
    // test: it is 4 + 4 = 8 from the centre, counted along the axes, and the diamond reaches only
    // 5. {5, 9} is 0 + 4 away and inside.
    const Vec2 diamond[4] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // Corners 0 and 3 coincide, as do 1 and 2, so the area is zero. {5, 0} lies right on that line
    // and must still miss, though edges count elsewhere.
    const Vec2 flat[4] = {{0, 0}, {10, 0}, {10, 0}, {0, 0}};
    struct Case {
        const Vec2* quad;
        Vec2 p;
        bool inside;
    } cases[] = {
        {cw, {5, 5}, true},       {ccw, {5, 5}, true},     {cw, {10, 10}, true},  {cw, {10.01f, 5}, false},
        {diamond, {1, 1}, false}, {diamond, {5, 9}, true}, {flat, {5, 0}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::UiTree::quadContains(c.quad, c.p), c.inside) << c.p.x << "," << c.p.y;
}

// Candidates are in drawing order, back to front, and the result is an index into that list, or -1
// when nothing catches the point.
TEST(QuadHit, TopmostIsTheLastCatchingCandidate) {
    auto square = [](float x0, float y0, float s, bool catches) {
        eng::HitCandidate c;
        c.corners[0] = {x0, y0}, c.corners[1] = {x0 + s, y0}, c.corners[2] = {x0 + s, y0 + s},
        c.corners[3] = {x0, y0 + s};
        c.catches = catches;
        return c;
    };
    std::vector<eng::HitCandidate> c{square(0, 0, 100, true), square(10, 10, 50, true), square(20, 20, 10, false)};
    // All three squares contain {25, 25}; index 2 is on top but does not catch, so the search goes
    // on down to index 1.
    EXPECT_EQ(eng::UiTree::topmost(c, {25, 25}), 1) << "one that does not catch does not block";
    // The second square ends at 60, which leaves only the first under {80, 80}.
    EXPECT_EQ(eng::UiTree::topmost(c, {80, 80}), 0);
    EXPECT_EQ(eng::UiTree::topmost(c, {200, 200}), -1);
}

// Screen layout (logical pixels): Back covers the whole screen; Panel covers 660..1260 x
// 340..740 inside Group; Button sits at its centre (860..1060 x 490..590) with a label.
const char* kScene = R"({"objects": [
  {"name": "Low", "components": [{"type": "Canvas", "sortingOrder": -1}], "children": [
    {"name": "Back", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                    {"type": "Image"}]}]},
  {"name": "High", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
    {"name": "Group", "components": [{"type": "CanvasGroup"}], "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image"}], "children": [
        {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Image"},
                                          {"type": "Button", "onClick": [{"object": "Counter", "component": "EngineDemo", "method": "ButtonPressed"}]}],
         "children": [{"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Text", "text": "누르기"}]}]}]}]}]},
  {"name": "Counter", "components": [{"type": "EngineDemo"}]}
]})";

class Ui : public ::testing::Test {
public:
    test::TestEngine t{{.withPresentation = true}};
    void SetUp() override { t.openScene("Ui", kScene); }
    eng::SceneObject* at(const char* path) { return t.world().findPath(path); }
    // The tree is built anew for each call, so a change made to the scene just before is seen
    // without running a frame.
    std::string hit(Vec2 p) {
        auto* g = eng::UiTree::build(t.world()).widgetAt(p);
        return g ? g->object().name() : "none";
    }
    // Counts clicks by way of the scene's own onClick entry, which calls ButtonPressed on Counter.
    // A scene without that object would make this dereference null.
    int presses() { return t.world().find("Counter")->getComponent<eng::EngineDemo>()->presses(); }
};

// Each case makes one change to the scene and names the widget that then catches the point. Both
// the freshly built tree and the input's isOverWidget are asked, and they must agree.
TEST_F(Ui, WhatCatchesATouch) {
    struct Case {
        const char* change;
        std::function<void(Ui&)> apply;
        Vec2 p;
        const char* expected;
    };
    auto groupOf = [](Ui& u) { return u.at("High/Group")->getComponent<eng::CanvasGroup>(); };
    const Case cases[] = {
        {"label over button", [](Ui&) {}, {960, 540}, "Label"},
        {"button edge", [](Ui&) {}, {861, 491}, "Button"},
        {"panel", [](Ui&) {}, {700, 400}, "Panel"},
        {"back outside the panel", [](Ui&) {}, {10, 10}, "Back"},
        {"label not a raycast target",
         [](Ui& u) { u.at("High/Group/Panel/Button/Label")->getComponent<eng::Graphic>()->setRaycastTarget(false); },
         {960, 540},
         "Button"},
        {"button image disabled",
         [](Ui& u) {
             // The label covers the button's centre and catches touches itself, so it has to go
             // too, or the case would end at "Label".
             u.at("High/Group/Panel/Button/Label")->setActive(false);
             // Only the Image is switched off. The Button component stays enabled, yet the touch
             // falls through to Panel, so it is the graphic that catches.
             u.at("High/Group/Panel/Button")->getComponent<eng::Image>()->setEnabled(false);
         },
         {960, 540},
         "Panel"},
        {"group blocks no raycasts", [&](Ui& u) { groupOf(u)->setBlocksRaycasts(false); }, {960, 540}, "Back"},
        {"group invisible", [&](Ui& u) { groupOf(u)->setAlpha(0); }, {960, 540}, "Back"},
        {"group not interactable", [&](Ui& u) { groupOf(u)->setInteractable(false); }, {960, 540}, "Back"},
        {"transparent colour still catches",
         [](Ui& u) {
             // A colour alpha of 0 still catches, unlike the group alpha of 0 above, which lets
             // the touch through to Back.
             u.at("High/Group/Panel")->getComponent<eng::Image>()->setColor({1, 1, 1, 0});
         },
         {700, 400},
         "Panel"},
        {"canvas order beats hierarchy",
         [](Ui& u) { u.at("Low")->getComponent<eng::Canvas>()->setSortingOrder(9); },
         {960, 540},
         "Back"},
        {"canvas switched off",
         [](Ui& u) { u.at("Low")->getComponent<eng::Canvas>()->setEnabled(false); },
         {10, 10},
         "none"},
    };
    for (const auto& c : cases) {
        // Opened again for each case, so that the change made by the one before does not carry
        // over.
        t.openScene("Ui", kScene);
        c.apply(*this);
        EXPECT_EQ(hit(c.p), c.expected) << c.change;
        EXPECT_EQ(t.input().isOverWidget(c.p), std::string(c.expected) != "none") << c.change;
    }
}

TEST_F(Ui, ClickOnReleaseOverTheSameButtonOnly) {
    // This point is over the label, a child of the button, so the click has to find its way up to
    // the button.
    t.tap(960, 540);
    EXPECT_EQ(presses(), 1);
    EXPECT_TRUE(eng::Log::contains("demo button pressed"));

    // Pressed on the button, released elsewhere: no click; the button looks pressed meanwhile.
    auto* button = at("High/Group/Panel/Button")->getComponent<eng::Button>();
    t.input().press({960, 540});
    t.frames(1);
    EXPECT_TRUE(button->isHeld());
    EXPECT_EQ(button->tint(true), eng::Button::kPressedTint);
    // {100, 100} is outside the panel, over Back. Press and release thus land on different
    // widgets, and the count stays at the 1 from the tap above.
    t.input().move({100, 100});
    t.input().release();
    t.frames(2);
    EXPECT_FALSE(button->isHeld());
    EXPECT_EQ(presses(), 1);

    // Pressed elsewhere and released on it: no click either.
    t.input().press({100, 100});
    t.frames(1);
    t.input().move({960, 540});
    t.input().release();
    t.frames(2);
    EXPECT_EQ(presses(), 1);

    int listened = 0;
    button->addListener([&] { ++listened; });
    // {900, 500} is on the button but beside its label, which covers 910..1010 x 520..560, so here
    // the button's own image takes the touch.
    t.tap(900, 500);
    EXPECT_EQ(presses(), 2);
    EXPECT_EQ(listened, 1) << "listeners run after the scene's calls";
}

// Three separate causes, each undone before the next so that it is tested alone. The count is
// checked once at the end: it must still be 0 after all three taps.
TEST_F(Ui, ButtonsThatCannotActDoNotClick) {
    auto* button = at("High/Group/Panel/Button")->getComponent<eng::Button>();
    button->setInteractable(false);
    t.tap(960, 540);
    EXPECT_EQ(button->tint(true), eng::Button::kDisabledTint);
    button->setInteractable(true);
    button->setEnabled(false);
    t.tap(960, 540);
    EXPECT_EQ(button->tint(true), eng::Button::kDisabledTint) << "a disabled button looks it too";
    button->setEnabled(true);
    // The button itself is enabled and interactable again here; only its group holds it back.
    at("High/Group")->getComponent<eng::CanvasGroup>()->setInteractable(false);
    t.tap(960, 540);
    EXPECT_EQ(presses(), 0);
}

TEST_F(Ui, ScriptsTapWidgetsAtTheCentreOfTheirRectangle) {
    std::optional<Vec2> p;
    // Modules are asked in turn until one gives a point. If none does, p stays empty and the
    // assertion ends the test before p is dereferenced.
    for (auto& m : t.engine().modules())
        if ((p = m->screenPointOf(*at("High/Group/Panel/Button")))) break;
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 960, 1e-3);
    EXPECT_NEAR(p->y, 540, 1e-3);
    t.tap(p->x, p->y);
    EXPECT_EQ(presses(), 1);
}

}  // namespace
