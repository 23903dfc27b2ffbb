// The navigation grid's developer drawing: blocked cells show red over the world when the
// flag is on, and nothing is drawn when it is off.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Camera.h"
#include "support/TestEngine.h"

namespace {

// The colour at a world point in a headless screenshot of the current frame.
SDL_Color colourAt(test::TestEngine& t, eng::Vec3 world) {
    const std::string shot = t.dataDir() + "/grid.png";
    bool ok = false;
    for (auto& m : t.engine().modules()) ok = ok || m->screenshot(shot);
    EXPECT_TRUE(ok);
    SDL_Surface* s = IMG_Load(shot.c_str());
    EXPECT_NE(s, nullptr);
    if (!s) return {};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    const eng::Vec2 p = eng::Camera::main()->worldToScreen(world);
    const auto* px =
        static_cast<const Uint8*>(rgb->pixels) + static_cast<int>(p.y) * rgb->pitch + static_cast<int>(p.x) * 3;
    SDL_Color c{px[0], px[1], px[2], 255};
    SDL_FreeSurface(rgb);
    return c;
}

std::string field(bool drawn) {
    return std::string(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": [0.5, 0.5, 0.5, 1]}]},
      {"name": "Wall", "layer": "Obstacle", "position": [3, 0, 0], "components": [{"type": "BoxCollider2D", "size": [2, 6]}]},
      {"name": "A**", "children": [{"name": "A*", "components": [
         {"type": "Grid", "gridWorldSize": [20, 10], "nodeRadius": 0.5, "OBSTACLE": ["Obstacle"], "drawGizmos": )") +
           (drawn ? "true" : "false") + R"(}]}]}]})";
}

TEST(GridOverlay, BlockedCellsShowRedOnlyWhenTheFlagIsOn) {
    test::TestEngine t({.withPresentation = true, .withPhysics = true});
    t.openScene("GridOn", field(true));
    t.frames(1);
    const SDL_Color blocked = colourAt(t, {2.5f, 0.5f, 0});  // cell centres lie on halves
    const SDL_Color free = colourAt(t, {-3.5f, 0.5f, 0});
    EXPECT_GT(blocked.r, blocked.g + 40) << "a blocked cell is tinted red";
    EXPECT_GT(free.r, 140) << "a free cell is lightened";
    EXPECT_NEAR(free.r, free.g, 4) << "and not tinted";

    t.openScene("GridOff", field(false));
    t.frames(1);
    const SDL_Color plain = colourAt(t, {2.5f, 0.5f, 0});
    EXPECT_NEAR(plain.r, 128, 3) << "without the flag the background shows as it is";
    EXPECT_NEAR(plain.g, 128, 3);
}

}  // namespace
