// Plain colours over rectangles (fades) are filled as rectangles: the same pixels as the
// triangles they stand for, and only where those triangles are; blended straight into a
// software renderer's pixels they are exactly the pixels SDL would blend.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/render/Affine2D.h"
#include "engine/render/MeshVertex.h"
#include "engine/render/Painter.h"
#include "engine/render/StretchBuffer.h"

namespace {

// Draws into surfaces held in memory and checks the resulting pixels, for the larger comparisons
// against the same drawing done through SDL. A Canvas pairs a surface with the software renderer
// that draws into it and starts out white; SideBySide holds two of them, one for the reference and
// one for the path under test. The arguments given to Painter offer it one of three ways: SDL
// alone, the frame's own pixels, or a StretchBuffer. SDL may hold drawing commands back, so a
// renderer is flushed before its pixels are read.
struct Canvas {
    // Declared before renderer, so that the surface exists by the time the software renderer is
    // made on it.
    SDL_Surface* frame;
    SDL_Renderer* renderer;
    explicit Canvas(Uint32 format = SDL_PIXELFORMAT_ARGB8888, int w = 64, int h = 64)
        : frame(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), renderer(SDL_CreateSoftwareRenderer(frame)) {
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
        // pitch counts bytes and a pixel has four, hence pitch / 4 for a row. The mask drops the
        // top byte, which is alpha or unused.
        return static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] & 0xffffffu;
    }
};

// The same drawing done twice, SDL's own way and the painter's, to compare pixel for pixel.
struct SideBySide {
    Canvas sdl, ours;
    SideBySide(int w, int h) : sdl(SDL_PIXELFORMAT_ARGB8888, w, h), ours(SDL_PIXELFORMAT_ARGB8888, w, h) {}
    /// One picture of random see-through pixels, as a texture of each renderer.
    std::pair<SDL_Texture*, SDL_Texture*> picture(int w, int h, const std::function<Uint32()>& next) {
        SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < w * h; ++i) static_cast<Uint32*>(art->pixels)[i] = next();
        SDL_Texture* a = SDL_CreateTextureFromSurface(sdl.renderer, art);
        SDL_Texture* b = SDL_CreateTextureFromSurface(ours.renderer, art);
        SDL_FreeSurface(art);
        SDL_SetTextureBlendMode(a, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(b, SDL_BLENDMODE_BLEND);
        // The caller destroys both textures, and has to do so while their renderers still exist.
        return {a, b};
    }
    /// Pixels that differ between the two frames, once both have drawn everything.
    int differing() {
        SDL_RenderFlush(sdl.renderer);
        SDL_RenderFlush(ours.renderer);
        int n = 0;
        for (int i = 0; i < sdl.frame->w * sdl.frame->h; ++i)
            n += static_cast<Uint32*>(ours.frame->pixels)[i] != static_cast<Uint32*>(sdl.frame->pixels)[i];
        return n;
    }
};

// Right and bottom edges are left out: a shape from x 8 to 40 and y 8 to 24 dims (39, 23) but not
// (40, 24), which makes 32 * 16 = 512 pixels. The lone triangle covers 32 * 32 / 2 = 512 and must
// not be taken for its enclosing rectangle, so (9, 38), beyond its slanted side, stays white.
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
    for (const Case& c : cases)
        for (bool intoPixels : {false, true}) {
            Canvas canvas;
            ASSERT_TRUE(canvas.renderer);
            eng::Painter painter(canvas.renderer, intoPixels ? canvas.frame : nullptr);
            const eng::Color halfBlack{0, 0, 0, 0.5f};
            if (c.triangles) {
                std::vector<eng::MeshVertex> mesh;
                for (eng::Vec2 p : c.shape) mesh.push_back({p, {0, 0}});
                // The matrix turns y round, so (8, -8) lands on (8, 8) in the frame, where y runs
                // down.
                painter.triangles(nullptr, mesh, eng::Affine2D{1, 0, 0, -1, 0, 0}, halfBlack);
            } else {
                painter.quad(nullptr, c.shape.data(), {0, 0}, {1, 1}, halfBlack);
            }
            for (auto [x, y] : c.dimmed) {
                const Uint32 p = canvas.at(x, y);
                // Half black over white gives about 255 * 0.5 = 127.5 in all three channels, so
                // looking at the lowest byte is enough.
                EXPECT_NEAR(static_cast<int>(p & 0xff), 128, 2) << c.what << " at " << x << "," << y;
            }
            for (auto [x, y] : c.untouched) EXPECT_EQ(canvas.at(x, y), 0xffffffu) << c.what << " at " << x << "," << y;
            EXPECT_NEAR(painter.pixelsFilled(), c.area, 1.0) << c.what;
        }
}

TEST(Painter, BlendingStraightIntoThePixelsGivesSdlsOwnPixels) {
    // Every alpha over random pixels, in both frame formats, over rectangles with fractional
    // corners and ones reaching past the frame.
    const eng::Vec2 rects[][4] = {
        {{3, 2}, {61, 2}, {61, 30}, {3, 30}},
        {{2.6f, 1.4f}, {40.9f, 1.4f}, {40.9f, 17.8f}, {2.6f, 17.8f}},
        {{-10, -5}, {90, -5}, {90, 70}, {-10, 70}},
    };
    // A fixed seed gives the same pixels in each run. The generator relies on unsigned arithmetic
    // wrapping at 32 bits.
    Uint32 seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888})
        for (int a = 1; a <= 255; a += 2)
            for (const auto& q : rects) {
                // The alpha loop takes the odd values from 1 to 255, 128 of them. With three
                // rectangles and two formats that makes 768 rounds, each on new frames.
                Canvas sdl(format, 67, 33), ours(format, 67, 33);
                ASSERT_TRUE(sdl.renderer && ours.renderer);
                for (int i = 0; i < 67 * 33; ++i) {
                    const Uint32 v = next();
                    static_cast<Uint32*>(sdl.frame->pixels)[i] = v;
                    static_cast<Uint32*>(ours.frame->pixels)[i] = v;
                }
                // Inside braces the next() calls run from left to right, so the sequence of
                // colours is fixed too.
                const eng::Color c{static_cast<float>(next() % 256) / 255, static_cast<float>(next() % 256) / 255,
                                   static_cast<float>(next() % 256) / 255, static_cast<float>(a) / 255};
                // The first painter knows only the renderer and goes through SDL; the second also
                // gets the frame and can write into it.
                eng::Painter(sdl.renderer).quad(nullptr, q, {0, 0}, {1, 1}, c);
                eng::Painter(ours.renderer, ours.frame).quad(nullptr, q, {0, 0}, {1, 1}, c);
                SDL_RenderFlush(sdl.renderer);
                SDL_RenderFlush(ours.renderer);
                for (int i = 0; i < 67 * 33; ++i)
                    ASSERT_EQ(static_cast<Uint32*>(ours.frame->pixels)[i], static_cast<Uint32*>(sdl.frame->pixels)[i])
                        << "format " << SDL_GetPixelFormatName(format) << ", alpha " << a << ", pixel " << i;
            }
}

TEST(Painter, ABigSeeThroughPictureStretchedThroughTheBufferGivesSdlsOwnPixels) {
    Uint32 seed = 777;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    struct Case {
        const char* scaling;
        eng::Vec2 at, size;
        eng::Color tint;
        bool viaBuffer;  // one reaching past the frame is left to SDL, which clips it first
    } cases[] = {
        {"linear", {10.4f, 7.7f}, {300.6f, 251.2f}, {1, 1, 1, 1}, true},
        {"linear", {-20, -10}, {340, 280}, {0.8f, 0.5f, 1, 0.6f}, false},
        {"nearest", {3, 4}, {287, 263}, {1, 0.9f, 0.7f, 0.8f}, true},
    };
    for (const Case& c : cases) {
        // SDL reads this hint when a texture is created, so it has to be set before picture()
        // makes the two.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, c.scaling);
        SideBySide two(400, 300);
        Canvas &sdl = two.sdl, &ours = two.ours;
        ASSERT_TRUE(sdl.renderer && ours.renderer);
        auto [a, b] = two.picture(100, 60, next);
        ASSERT_TRUE(a && b);
        for (int i = 0; i < 400 * 300; ++i) {
            const Uint32 v = next() | 0xff000000u;
            static_cast<Uint32*>(sdl.frame->pixels)[i] = v;
            static_cast<Uint32*>(ours.frame->pixels)[i] = v;
        }
        // The corners run clockwise from the top left. The first case ends at (311, 258.9), inside
        // the 400 x 300 frame; the second starts at (-20, -10) and so reaches past it.
        const eng::Vec2 q[4] = {c.at, {c.at.x + c.size.x, c.at.y}, c.at + c.size, {c.at.x, c.at.y + c.size.y}};
        // Declared after two, so it is destroyed before the renderer it was made for.
        eng::StretchBuffer buffer(ours.renderer);
        eng::Painter(sdl.renderer).quad(a, q, {0, 0}, {1, 1}, c.tint);
        eng::Painter(ours.renderer, nullptr, &buffer).quad(b, q, {0, 0}, {1, 1}, c.tint);
        // Tells which way was taken, so that equal pixels cannot hide a buffer that was passed
        // over.
        EXPECT_EQ(buffer.held(), c.viaBuffer) << c.scaling << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(two.differing(), 0) << c.scaling << " at " << c.at.x << "," << c.at.y;
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
    // Clears the hint, so the last case's choice does not reach textures made by later tests.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
}

TEST(Painter, APictureMirroredTopToBottomIsCopiedRowByRowAsSdlWouldDrawIt) {
    Uint32 seed = 4242;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // One place is wholly inside the 200 x 300 frame, one is cut off at the left and top, and one
    // at the bottom, where 250 + 80 = 330 runs past 300.
    for (const eng::Vec2 at : {eng::Vec2{7, 5}, eng::Vec2{-13, -21}, eng::Vec2{30, 250}}) {
        SideBySide two(200, 300);
        ASSERT_TRUE(two.sdl.renderer && two.ours.renderer);
        auto [a, b] = two.picture(120, 80, next);
        ASSERT_TRUE(a && b);
        const SDL_Rect whole{static_cast<int>(at.x), static_cast<int>(at.y), 120, 80};
        SDL_RenderCopyEx(two.sdl.renderer, a, nullptr, &whole, 0, nullptr, SDL_FLIP_VERTICAL);
        // The picture's top edge shows its bottom row: v runs from 1 at the top to 0.
        const eng::Vec2 q[4] = {at, {at.x + 120, at.y}, {at.x + 120, at.y + 80}, {at.x, at.y + 80}};
        eng::StretchBuffer buffer(two.ours.renderer);
        eng::Painter(two.ours.renderer, nullptr, &buffer).quad(b, q, {0, 1}, {1, 0}, {1, 1, 1, 1});
        EXPECT_EQ(two.differing(), 0) << "at " << at.x << "," << at.y;
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

}  // namespace
