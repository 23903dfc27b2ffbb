// What the game waits for moves: the hint arrow bobs towards the thing to press and the
// thing pulses exactly while the condition holds, and both rest where they were after.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/story/WaitingTarget.h"
#include "support/TestEngine.h"

namespace {

// A canvas with a button and an arrow under it pointing up at it (turned 180 degrees), and a
// world object with an arrow above it; each with its own WaitingTarget.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"name": "Button", "components": [{"type": "RectTransform", "anchoredPosition": [700, 400], "sizeDelta": [190, 190]},
                                      {"type": "Image"}, {"type": "Button"}]},
    {"name": "Arrow", "active": false, "rotation": 180, "components": [
       {"type": "RectTransform", "anchoredPosition": [700, 220], "sizeDelta": [120, 120]}, {"type": "Image"}]},
    {"name": "Hint", "components": [{"type": "WaitingTarget", "target": "HUD/Button", "arrow": "HUD/Arrow",
                                     "waitWhileActive": "HUD/Arrow"}]}]},
  {"name": "Stone", "position": [2, -1, 0], "scale": [1.5, 1.5, 1]},
  {"name": "StoneArrow", "position": [2, 1, 0]},
  {"name": "StoneHint", "components": [{"type": "WaitingTarget", "target": "Stone", "arrow": "StoneArrow",
                                        "bobDistance": 0.3}]}]})";

// The range of height and scale seen over a run of frames. The limits start far outside the
// scene's values, so the first see() sets all four.
struct Watch {
    float lowest = 1e9f, highest = -1e9f, smallest = 1e9f, largest = -1e9f;
    void see(float y, float scale) {
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
    }
};

class WaitingTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPresentation = true, .withPhysics = false});
        t->openScene("Hints", kScene);
        t->frames(1);
    }
    // Lookup by path also reaches inactive objects, such as HUD/Arrow at the start. The result is
    // dereferenced unchecked, so the path has to exist in kScene.
    eng::SceneObject& obj(const char* path) { return *t->world().findPath(path); }
    // Widgets by their anchored position, world objects by their position.
    eng::Vec2 placeOf(const char* path) {
        if (auto* rt = obj(path).getComponent<eng::RectTransform>()) return rt->anchoredPosition();
        return obj(path).transform().localPosition().xy();
    }
    // Samples once after each frame, 78 times for 1.3 s, so the extremes are those of the frames
    // and may fall just short of the true peak; checks on a peak need a tolerance.
    Watch watch(const char* arrow, const char* target, double seconds) {
        Watch w;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            t->frames(1);
            w.see(placeOf(arrow).y, obj(target).transform().localScale().x);
        }
        return w;
    }
    std::unique_ptr<test::TestEngine> t;
};

// The hint's condition is the arrow's own active state, as `waitWhileActive` names HUD/Arrow. The
// places before, during and after the wait are all compared with the one read before anything
// moved.
TEST_F(WaitingTargetTest, TheHintMovesExactlyWhileItsArrowIsShown) {
    auto& hint = *obj("HUD/Hint").getComponent<game::WaitingTarget>();
    const eng::Vec2 arrowRest = placeOf("HUD/Arrow");
    ASSERT_EQ(arrowRest, eng::Vec2(700, 220));
    Watch idle = watch("HUD/Arrow", "HUD/Button", 1);
    EXPECT_FALSE(hint.showing);
    EXPECT_EQ(idle.highest, idle.lowest) << "nothing waits yet: the arrow stands still";
    EXPECT_EQ(idle.largest, 1.0f);

    obj("HUD/Arrow").setActive(true);
    Watch waiting = watch("HUD/Arrow", "HUD/Button", 1.3);
    EXPECT_TRUE(hint.showing);
    EXPECT_NEAR(waiting.lowest, arrowRest.y, 1e-3) << "the arrow starts at its place ...";
    // The arrow is turned by 180 degrees, so its bob goes up, from y 220 to about 238.
    EXPECT_NEAR(waiting.highest, arrowRest.y + 18, 0.5) << "... and bobs up towards the button it points at";
    EXPECT_EQ(waiting.smallest, 1.0f);
    EXPECT_NEAR(waiting.largest, 1.08f, 0.005) << "the button pulses";

    obj("HUD/Arrow").setActive(false);
    t->frames(1);
    EXPECT_FALSE(hint.showing);
    EXPECT_EQ(placeOf("HUD/Arrow"), arrowRest) << "both rest where they were";
    EXPECT_EQ(obj("HUD/Arrow").getComponent<eng::RectTransform>()->anchoredPosition(), eng::Vec2(700, 220));
    EXPECT_EQ(obj("HUD/Button").transform().localScale(), eng::Vec3(1, 1, 1));
}

// Whether the button can be pressed governs the pulse only, not the hint as a whole. The arrow
// stays shown throughout, so the second half also shows that a button enabled in the middle of a
// wait starts to pulse without the hint being started again.
TEST_F(WaitingTargetTest, AButtonThatCannotBePressedRestsWhileTheArrowGoesOnBobbing) {
    obj("HUD/Button").getComponent<eng::Button>()->setEnabled(false);
    obj("HUD/Arrow").setActive(true);
    Watch w = watch("HUD/Arrow", "HUD/Button", 1.3);
    EXPECT_GT(w.highest - w.lowest, 15);
    EXPECT_EQ(w.largest, 1.0f) << "no pulse on a button that does nothing now";
    obj("HUD/Button").getComponent<eng::Button>()->setEnabled(true);
    w = watch("HUD/Arrow", "HUD/Button", 1.3);
    EXPECT_GT(w.largest, 1.05f) << "pressable again: it pulses";
}

// StoneHint has no `waitWhileActive`, so here the `waiting` field is the switch. These objects
// have no RectTransform, so placeOf reads their local position.
TEST_F(WaitingTargetTest, AScriptsFlagStartsAndStopsTheHintOnWorldObjects) {
    auto& hint = *obj("StoneHint").getComponent<game::WaitingTarget>();
    Watch idle = watch("StoneArrow", "Stone", 0.5);
    EXPECT_EQ(idle.highest, 1.0f);
    EXPECT_EQ(idle.largest, 1.5f);

    hint.waiting = true;
    Watch w = watch("StoneArrow", "Stone", 1.3);
    // bobDistance is 0.3, so the arrow goes from y 1 down to 0.7 and comes back no higher than 1.
    EXPECT_NEAR(w.lowest, 0.7f, 0.01) << "an unturned arrow points down at the stone and bobs down";
    EXPECT_EQ(w.highest, 1.0f);
    // 1.5 × 1.08 is 1.62; a pulse that set the scale outright would peak at 1.08 and lose the
    // stone's size.
    EXPECT_NEAR(w.largest, 1.5f * 1.08f, 0.01) << "the pulse scales the stone's own scale";

    hint.waiting = false;
    // One frame has to be enough to put both back, and the comparison is exact, so no remainder of
    // the bob or the pulse may stay.
    t->frames(1);
    EXPECT_EQ(obj("StoneArrow").transform().localPosition(), eng::Vec3(2, 1, 0));
    EXPECT_EQ(obj("Stone").transform().localScale(), eng::Vec3(1.5f, 1.5f, 1));
}

}  // namespace
