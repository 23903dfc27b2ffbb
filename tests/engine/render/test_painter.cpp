// Plain colours over rectangles (fades) are filled as rectangles: the same pixels as the
// triangles they stand for, and only where those triangles are.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/MeshVertex.h"
#include "engine/render/Painter.h"

namespace {

struct Canvas {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    Canvas() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
    }
    Uint32 at(int x, int y) {
        SDL_RenderFlush(renderer);
        return static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] & 0xffffffu;
    }
};

TEST(Painter, APlainColourOverARectangleBlendsJustThatRectangle) {
    struct Case {
        const char* what;
        std::vector<eng::Vec2> shape;  // a quad's corners, or triangles (y up, drawn through a flip)
        bool triangles;
        std::vector<std::pair<int, int>> dimmed, untouched;
        double area;
    } cases[] = {
        {"an upright quad", {{8, 8}, {40, 8}, {40, 24}, {8, 24}}, false, {{8, 8}, {39, 23}}, {{7, 8}, {40, 24}}, 512},
        {"a rectangle of two triangles",
         {{8, -8}, {40, -8}, {40, -24}, {8, -8}, {40, -24}, {8, -24}},
         true,
         {{8, 8}, {39, 23}},
         {{7, 8}, {40, 24}},
         512},
        {"one triangle of a rectangle", {{8, -8}, {40, -8}, {40, -40}}, true, {{38, 9}}, {{9, 38}}, 512},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        ASSERT_TRUE(canvas.renderer);
        eng::Painter painter(canvas.renderer);
        const eng::Color halfBlack{0, 0, 0, 0.5f};
        if (c.triangles) {
            std::vector<eng::MeshVertex> mesh;
            for (eng::Vec2 p : c.shape) mesh.push_back({p, {0, 0}});
            painter.triangles(nullptr, mesh, eng::Affine2D{1, 0, 0, -1, 0, 0}, halfBlack);
        } else {
            painter.quad(nullptr, c.shape.data(), {0, 0}, {1, 1}, halfBlack);
        }
        for (auto [x, y] : c.dimmed) {
            const Uint32 p = canvas.at(x, y);
            EXPECT_NEAR(static_cast<int>(p & 0xff), 128, 2) << c.what << " at " << x << "," << y;
        }
        for (auto [x, y] : c.untouched) EXPECT_EQ(canvas.at(x, y), 0xffffffu) << c.what << " at " << x << "," << y;
        EXPECT_NEAR(painter.pixelsFilled(), c.area, 1.0) << c.what;
    }
}

}  // namespace
