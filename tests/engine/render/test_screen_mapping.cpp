// Window points -> logical frame -> world and back, at several window sizes.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Window.h"
#include "support/TestEngine.h"

using eng::CameraView;
using eng::Letterbox;
using eng::Vec2;
using eng::Vec3;

namespace {

// The expected values follow from the 1920x1080 logical frame: the scale is the smaller of
// width/1920 and height/1080, and each bar is half of what the scaled frame leaves over on its
// axis. A 3000x1080 window keeps scale 1 and has 3000 - 1920 = 1080 pixels to spare, so 540 on
// each side.
struct WindowCase {
    int width, height;
    float scale;       // logical pixel -> window pixel
    float barX, barY;  // letterbox offsets
};

class LetterboxSizes : public ::testing::TestWithParam<WindowCase> {};

// Checks the letterbox on its own first, then chained with a camera, so a failure in the first
// part explains one in the second.
TEST_P(LetterboxSizes, FrameFitsAndPointsRoundTripThroughTheCamera) {
    const WindowCase c = GetParam();
    const Letterbox box(c.width, c.height);
    EXPECT_NEAR(box.scale(), c.scale, 1e-4);
    EXPECT_NEAR(box.toWindow({0, 0}).x, c.barX, 1e-3);
    EXPECT_NEAR(box.toWindow({0, 0}).y, c.barY, 1e-3);
    // The frame's corners land on the window's edges along the axis that fits.
    const Vec2 farCorner = box.toWindow({1920, 1080});
    // Subtracting one bar from the window size gives the far edge because the two bars are equal:
    // at 1000x1000 the frame ends at y = 1000 - 218.75 = 781.25.
    EXPECT_NEAR(farCorner.x, static_cast<float>(c.width) - c.barX, 1e-2);
    EXPECT_NEAR(farCorner.y, static_cast<float>(c.height) - c.barY, 1e-2);

    CameraView view;
    // The camera sits off the origin on both axes, so a mapping that dropped or negated its
    // position would fail the centre check below.
    view.position = {12.5f, -3.0f, -10.0f};
    view.orthographicSize = 5.4f;
    // The points are the frame's top left corner, the window's centre and an off-centre point. At
    // 1000x1000 the last is (300, 800), below the frame's end at 781.25, so the round trip must
    // also hold inside a bar, without clamping to the frame.
    for (Vec2 windowPoint :
         {Vec2{c.barX, c.barY}, Vec2{c.width * 0.5f, c.height * 0.5f}, Vec2{c.width * 0.3f, c.height * 0.8f}}) {
        const Vec2 logical = box.toLogical(windowPoint);
        const Vec3 world = view.screenToWorld(logical);
        EXPECT_FLOAT_EQ(world.z, -10.0f) << "the point lies at the camera's depth";
        const Vec2 back = box.toWindow(view.worldToScreen(world));
        EXPECT_NEAR(back.x, windowPoint.x, 1e-3);
        EXPECT_NEAR(back.y, windowPoint.y, 1e-3);
    }
    // The window's centre is the camera's centre whatever the window.
    const Vec3 centre = view.screenToWorld(box.toLogical({c.width * 0.5f, c.height * 0.5f}));
    EXPECT_NEAR(centre.x, 12.5f, 1e-4);
    EXPECT_NEAR(centre.y, -3.0f, 1e-4);
}

// The square window gets its bars above and below, the 3000x1080 one at the sides, and the two
// 16:9 windows have none, so each axis is the limiting one at least once.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxSizes,
                         ::testing::Values(WindowCase{1920, 1080, 1.0f, 0, 0}, WindowCase{1280, 720, 2.0f / 3.0f, 0, 0},
                                           WindowCase{1000, 1000, 1000.0f / 1920.0f, 0, (1000 - 562.5f) / 2},
                                           WindowCase{3000, 1080, 1.0f, 540, 0}));

// One world unit is 1080 / (2 * 5.4) = 100 logical pixels, hence 1920 / 100 / 2 = 9.6 units to
// each side. Logical y grows downwards and world y upwards, so the top edge is positive.
TEST(CameraView, LogicalFrameEdgesMeetTheOrthographicSize) {
    CameraView v;
    v.orthographicSize = 5.4f;
    // Top left of the frame is (-9.6, 5.4): half the height is the orthographic size, 16:9.
    const Vec3 topLeft = v.screenToWorld({0, 0});
    EXPECT_NEAR(topLeft.x, -9.6f, 1e-4);
    EXPECT_NEAR(topLeft.y, 5.4f, 1e-4);
    const Vec3 bottomRight = v.screenToWorld({1920, 1080});
    EXPECT_NEAR(bottomRight.x, 9.6f, 1e-4);
    EXPECT_NEAR(bottomRight.y, -5.4f, 1e-4);
}

// The tagged camera comes first in the scene, so the named one cannot win by file order. Their x
// positions, 100 and 0, tell which camera answered.
TEST(MainCamera, NamedObjectFirstThenTagAndScreenMappingFollowsIt) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Cams", R"({"objects": [
      {"name": "Tagged", "tag": "MainCamera", "position": [100, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]}
    ]})");
    auto& screen = t.engine().screen();
    ASSERT_TRUE(screen.screenToWorld);
    // (960, 540) is the frame's centre, so the result's x is simply that of the camera in use.
    auto w = screen.screenToWorld({960, 540});
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->x, 0.0f, 1e-4) << "the object named Main Camera wins over the tag";

    // This switches off the whole object, while the next step disables just the Camera component;
    // either must take a camera out of the choice.
    t.world().find("Main Camera")->setActive(false);
    w = screen.screenToWorld({960, 540});
    ASSERT_TRUE(w);
    EXPECT_NEAR(w->x, 100.0f, 1e-4) << "without it, the first object tagged MainCamera";

    t.world().find("Tagged")->getComponent<eng::Camera>()->setEnabled(false);
    EXPECT_FALSE(screen.screenToWorld({960, 540})) << "no active camera, no conversion";
    EXPECT_EQ(eng::Camera::main(), nullptr);
}

// Thing lies one unit right of and one below the camera at (1, 1). At 100 logical pixels per unit
// that is 100 right of and 100 below the frame's centre (960, 540).
TEST(MainCamera, ScreenPointOfAWorldObjectGoesThroughTheCamera) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Cams", R"({"objects": [
      {"name": "Main Camera", "position": [1, 1, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "Thing", "position": [2, 0, 0]}
    ]})");
    std::optional<Vec2> p;
    // Modules are asked in turn, and the first to return a point ends the search; an empty result
    // means that module has no answer for the object.
    for (auto& m : t.engine().modules())
        if ((p = m->screenPointOf(*t.world().find("Thing")))) break;
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 960 + 100, 1e-3);
    EXPECT_NEAR(p->y, 540 + 100, 1e-3);
}

TEST(WindowPoints, MapThroughTheDrawablePixels) {
    // A window's events come in points; on a high-density display its drawable has more
    // pixels, and the frame is letterboxed in those.
    struct Case {
        // The point is first scaled from window to drawable size, then taken out of the letterbox.
        // In the last row (0, 96) becomes (0, 192) in 2048x1536; the frame there is 1152 high with
        // bars of 192, so the point is the frame's top left corner.
        int windowW, windowH, drawableW, drawableH;
        Vec2 windowPoint, logical;
    };
    for (Case c : {Case{1366, 768, 1366, 768, {683, 384}, {960, 540}}, Case{1366, 768, 1366, 768, {683, 0}, {960, 0}},
                   Case{960, 540, 1920, 1080, {480, 270}, {960, 540}}, Case{960, 540, 1920, 1080, {96, 54}, {192, 108}},
                   Case{1024, 768, 2048, 1536, {0, 96}, {0, 0}}}) {
        const Vec2 p = eng::Window::toLogical(c.windowPoint, c.windowW, c.windowH, c.drawableW, c.drawableH);
        EXPECT_NEAR(p.x, c.logical.x, 0.01) << c.windowW << "x" << c.windowH << " drawn at " << c.drawableW;
        EXPECT_NEAR(p.y, c.logical.y, 0.01) << c.windowW << "x" << c.windowH << " drawn at " << c.drawableW;
    }
}

}  // namespace

TEST(Window, AsksForTheRendererNamedElseSoftwareWhereNoGraphicsDeviceExists) {
    // A request that is neither null nor empty comes back unchanged with or without a device; the
    // device decides just when nothing was requested.
    struct Case {
        const char* requested;
        bool device;
        std::string expected;
    } cases[] = {
        {nullptr, true, ""},           // the best accelerated one
        {nullptr, false, "software"},  // OpenGL would be a software rasteriser
        {"", false, "software"},       // an empty setting is no setting
        {"opengl", false, "opengl"},   // the player's choice holds
        {"software", true, "software"},
        {"opengles2", true, "opengles2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::Window::rendererToAskFor(c.requested, c.device), c.expected)
            << (c.requested ? c.requested : "(unset)") << (c.device ? " with" : " without") << " a device";
}
