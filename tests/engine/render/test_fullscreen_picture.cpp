// A picture that fills the screen exactly draws in a headless screenshot (the software
// renderer once crashed on triangles lying on the frame's right and bottom border).
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestEngine.h"

namespace {

TEST(FullScreenPicture, DrawsInAHeadlessScreenshot) {
    test::TestEngine t({.withPresentation = true});
    for (const char* size : {"[1920, 1080]", "[1900, 1080]", "[1800, 1000]"}) {
        t.openScene("Full", std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Picture", "components": [{"type": "RectTransform", "sizeDelta": )") + size + R"(},
                                             {"type": "Image", "sprite": "demo_hills"}]}]}]})");
        t.frames(1);
        const std::string shot = t.dataDir() + "/full.png";
        bool ok = false;
        for (auto& m : t.engine().modules()) ok = ok || m->screenshot(shot);
        EXPECT_TRUE(ok) << size;
        EXPECT_GT(std::filesystem::file_size(shot), 1000u) << size;
    }
}

}  // namespace
