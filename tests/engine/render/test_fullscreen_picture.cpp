// Pictures that fill the screen, or are large and turned, draw in a headless screenshot (the
// software renderer once crashed on triangles lying on the frame's right and bottom border, and
// on large textured triangles).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestEngine.h"

namespace {

// Draws one frame of a scene with headless presentation and asks the engine's modules for a
// screenshot, which has to be written and be larger than a trivial file. Nothing is compared with
// a reference picture. One test takes canvas images from the full frame down to 1800 x 1000, the
// other a turned sprite together with a partly filled radial image.
TEST(FullScreenPicture, DrawsInAHeadlessScreenshot) {
    test::TestEngine t({.withPresentation = true});
    for (const char* size : {"[1920, 1080]", "[1900, 1080]", "[1800, 1000]"}) {
        t.openScene("Full",
                    std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Picture", "components": [{"type": "RectTransform", "sizeDelta": )") +
                        size + R"(},
                                             {"type": "Image", "sprite": "demo_hills"}]}]}]})");
        t.frames(1);
        const std::string shot = t.dataDir() + "/full.png";
        bool ok = false;
        // Once a module has written the picture, ok keeps the others from being asked, so they
        // cannot write over it.
        for (auto& m : t.engine().modules()) ok = ok || m->screenshot(shot);
        EXPECT_TRUE(ok) << size;
        EXPECT_GT(std::filesystem::file_size(shot), 1000u) << size;
    }
}

// A turn of 30 degrees makes the sprite's edges cross the pixel rows at a slant, and a radial fill
// of 0.63 leaves a shape that is no longer a rectangle.
TEST(FullScreenPicture, LargeTurnedAndRadialPicturesDrawInAHeadlessScreenshot) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Turned", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 10}]},
      {"name": "Turned", "rotation": [0, 0, 30], "scale": [1.5, 1.5, 1], "components": [{"type": "SpriteRenderer", "sprite": "demo_hills"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "sizeDelta": [1800, 1000]},
                                        {"type": "Image", "sprite": "demo_hills", "fillMethod": "Radial360", "fillAmount": 0.63}]}]}]})");
    t.frames(1);
    const std::string shot = t.dataDir() + "/turned.png";
    bool ok = false;
    for (auto& m : t.engine().modules()) ok = ok || m->screenshot(shot);
    EXPECT_TRUE(ok);
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

}  // namespace
