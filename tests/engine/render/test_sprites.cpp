// Sprite names, sizes, the art manifest, scene-file sprite fields and world draw order.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneFileReader.h"
#include "engine/render/ScrollingTexture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/WorldRenderer.h"
#include "support/TestEngine.h"

using eng::SpriteLibrary;
using eng::Vec2;

namespace {

// Missing parent folders are created, so a test can write nested paths directly. The stream is a
// temporary that closes at the end of its statement, so the text is on disk before the caller goes
// on; binary mode keeps the bytes as given.
void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The picture has no viewBox, so its size can come from the width and height attributes alone.
std::string svg(int w, int h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect width=\"10\" height=\"10\"/></svg>";
}

// Plain or px lengths win over the viewBox, as in the second row, where 64x32 is expected despite
// a 1x1 viewBox. A percentage is no pixel size, so that row falls back to the viewBox. Text with
// no usable size gives (0, 0) rather than an error.
TEST(SvgSize, ReadsWidthHeightOrViewBox) {
    struct Case {
        const char* doc;
        Vec2 size;
    } cases[] = {
        {R"(<svg width="120" height="80">)", {120, 80}},
        {R"(<?xml version="1.0"?><svg xmlns="x" width='64px' height='32px' viewBox="0 0 1 1">)", {64, 32}},
        {R"(<svg viewBox="0 0 300 150" width="100%">)", {300, 150}},
        {R"(<svg viewBox="0,0,40,20">)", {40, 20}},
        {R"(<svg>)", {0, 0}},
        {R"(not a picture)", {0, 0}},
    };
    for (const auto& c : cases) {
        const Vec2 s = SpriteLibrary::svgSize(c.doc);
        EXPECT_EQ(s, c.size) << c.doc;
    }
}

// Settings are merged field by field, from the root directory inwards and then the file's own
// entry. An inner entry replaces just the fields it names.
TEST(SpriteLibrary, ManifestDirectoriesThenFilesAndDuplicateNames) {
    const std::string dir = test::freshTempDir("art");
    write(dir + "/a/b/푸실0.svg", svg(200, 100));
    write(dir + "/a/plain.svg", svg(50, 50));
    write(dir + "/c/plain.svg", svg(10, 10));  // same name: the first in path order wins
    write(dir + "/broken.svg", "<svg>");
    write(dir + "/manifest.json", R"({
      "directories": {"": {"pixelsPerUnit": 50}, "a": {"pivot": [0.5, 0]}, "a/b": {"pixelsPerUnit": 200}},
      "files": {"a/b/푸실0.svg": {"pivot": [0.25, 0.75]}}
    })");
    SpriteLibrary lib(dir);
    auto child = lib.find("푸실0");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->width, 200);
    EXPECT_EQ(child->height, 100);
    EXPECT_EQ(child->pivot, Vec2(0.25f, 0.75f)) << "the file entry wins over its directories";
    EXPECT_FLOAT_EQ(child->pixelsPerUnit, 200) << "the nearest directory wins over outer ones";
    // World size is pixels over pixelsPerUnit: 200 / 200 = 1 and 100 / 200 = 0.5.
    EXPECT_EQ(child->worldSize(), Vec2(1.0f, 0.5f));
    auto plain = lib.find("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 50);
    // plain.svg has no entry of its own: the pivot comes from directory "a" and the 50 pixels per
    // unit from the root entry, which "a" leaves untouched.
    EXPECT_EQ(plain->pivot, Vec2(0.5f, 0.0f));
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit, 50);
    EXPECT_EQ(lib.find("plain"), plain) << "one sprite, one pointer";
    // A picture whose size cannot be read is still found by name, with width 0, and is also listed
    // among the problems. An unknown name gives null instead.
    ASSERT_TRUE(lib.find("broken"));
    EXPECT_EQ(lib.find("broken")->width, 0);
    EXPECT_FALSE(lib.find("nothing"));
    int duplicates = 0, unreadable = 0;
    // Each comparison adds 1 when the text is found. The totals must be exactly 1, so a problem
    // reported twice fails as well as one not reported.
    for (auto& p : lib.problems()) {
        duplicates += p.find("two pictures are named \"plain\"") != std::string::npos;
        unreadable += p.find("broken.svg") != std::string::npos;
    }
    EXPECT_EQ(duplicates, 1);
    EXPECT_EQ(unreadable, 1);
    std::filesystem::remove_all(dir);
}

// A null sprite is valid and leaves the renderer without one, whereas a name the library does not
// know fails the load.
TEST(SpriteField, SceneFilesNameSpritesAndUnknownNamesAreFieldErrors) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("S", R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "demo_star"}]},
      {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": null}]}]})");
    auto* a = t.world().find("A")->getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(a->sprite());
    EXPECT_EQ(a->sprite()->name, "demo_star");
    EXPECT_EQ(a->type()->field("sprite")->write(a), "demo_star") << "written back as its name";
    EXPECT_FALSE(t.world().find("B")->getComponent<eng::SpriteRenderer>()->sprite());

    eng::SceneFileReader reader(t.world(), WH_DEFAULT_ASSETS_DIR);
    const std::string bad = t.dataDir() + "/bad.json";
    // The file holds two separate mistakes on two objects. Both are looked for in the one
    // exception below, so the reader has to gather field errors and not stop at the first.
    std::ofstream(bad) << R"({"objects": [{"name": "A", "components": [
        {"type": "SpriteRenderer", "sprite": "no_such_picture"}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "sortingLayerName": "Nowhere"}]}]})";
    try {
        reader.buildScene(bad);
        // Without this line a load that succeeded would skip the catch block and the test would
        // pass with nothing checked.
        FAIL() << "a missing sprite must fail the load";
    } catch (const eng::SceneFileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("no sprite named no_such_picture"), std::string::npos) << what;
        EXPECT_NE(what.find("no sorting layer named \"Nowhere\" (known: Background, Default"), std::string::npos)
            << what;
    }
}

// A bucket must be no smaller than the drawn size, so the texture is not stretched, and at most a
// fifth larger, so little is wasted. Sizes under 8 are exempt from the upper limit because 8 is
// the smallest bucket.
TEST(SizeBucket, CoversTheDrawnSizeInSmallSteps) {
    int last = 0;
    // The sizes must stay in ascending order, since each bucket is compared with the one before it
    // to show that buckets never shrink as the size grows.
    for (float px : {1.0f, 8.0f, 9.0f, 100.0f, 101.0f, 333.3f, 1920.0f, 4000.0f}) {
        const int b = eng::TextureCache::sizeBucket(px);
        EXPECT_GE(static_cast<float>(b), px) << px;
        EXPECT_LE(static_cast<float>(b), std::max(8.0f, px * 1.2f)) << px;
        EXPECT_GE(b, last);
        last = b;
    }
    EXPECT_EQ(eng::TextureCache::sizeBucket(100), eng::TextureCache::sizeBucket(101)) << "nearby sizes share a texture";
    // Out-of-range sizes are clamped to 4096 and 8, so above 4096 the bucket no longer covers the
    // drawn size.
    EXPECT_EQ(eng::TextureCache::sizeBucket(1e6f), 4096);
    EXPECT_EQ(eng::TextureCache::sizeBucket(-5), 8);
}

// A segment covers from..to of the drawn width, as fractions, with u0..u1 of the texture. Offset
// 3.5 with tiling 2 starts halfway through the picture, and one whole copy takes half the width:
// half a copy up to 0.25, a full one up to 0.75, then the other half. Offset -0.25 begins at u =
// 0.75, and zero tiling yields no segments.
TEST(ScrollingTexture, SegmentsWrapTheOffset) {
    using S = eng::ScrollingTexture::Segment;
    struct Case {
        float offset, tiling;
        std::vector<S> want;
    } cases[] = {
        {0, 1, {{0, 1, 0, 1}}},
        {0.25f, 1, {{0, 0.75f, 0.25f, 1}, {0.75f, 1, 0, 0.25f}}},
        {-0.25f, 1, {{0, 0.25f, 0.75f, 1}, {0.25f, 1, 0, 0.75f}}},
        {3.5f, 2, {{0, 0.25f, 0.5f, 1}, {0.25f, 0.75f, 0, 1}, {0.75f, 1, 0, 0.5f}}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        auto got = eng::ScrollingTexture::segments(c.offset, c.tiling);
        // The sizes must match before the loop, which indexes both lists by the same counter;
        // ASSERT leaves the test here if they differ.
        ASSERT_EQ(got.size(), c.want.size()) << c.offset << " x" << c.tiling;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].from, c.want[i].from, 1e-5);
            EXPECT_NEAR(got[i].to, c.want[i].to, 1e-5);
            EXPECT_NEAR(got[i].u0, c.want[i].u0, 1e-5);
            EXPECT_NEAR(got[i].u1, c.want[i].u1, 1e-5);
        }
    }
}

// The layer outranks the order: bg has order 9 and still precedes parent with order 0. Parent and
// child tie on both, so the hierarchy decides. The scrolling texture names no layer yet comes
// before bg, so its default layer is not the one a SpriteRenderer gets. inCanvas would sort early
// by its layer, but its Canvas parent keeps it out.
TEST(WorldDrawOrder, LayerThenOrderThenHierarchySkippingCanvasesAndDisabled) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Order", R"({"objects": [
      {"name": "fg", "components": [{"type": "SpriteRenderer", "sortingLayerName": "Foreground"}]},
      {"name": "def2", "components": [{"type": "SpriteRenderer", "sortingOrder": 2}]},
      {"name": "parent", "components": [{"type": "SpriteRenderer"}], "children": [
        {"name": "child", "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "bgScroll", "components": [{"type": "ScrollingTexture", "sortingOrder": 5}]},
      {"name": "bg", "components": [{"type": "SpriteRenderer", "sortingLayerName": "Background", "sortingOrder": 9}]},
      {"name": "off", "active": false, "components": [{"type": "SpriteRenderer"}]},
      {"name": "disabled", "components": [{"type": "SpriteRenderer", "enabled": false}]},
      {"name": "ui", "components": [{"type": "Canvas"}], "children": [
        {"name": "inCanvas", "components": [{"type": "SpriteRenderer", "sortingLayerName": "Background"}]}]}
    ]})");
    std::vector<std::string> names;
    for (auto& item : eng::WorldRenderer::collect(t.world())) names.push_back(item.component->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"bgScroll", "bg", "parent", "child", "def2", "fg"}));
}

// A valid layer is set first, so the check can tell keeping the old layer from falling back to the
// default. From code a wrong name is logged; in a scene file it fails the load.
TEST(SortingLayer, UnknownNameIsAFieldErrorAndASetterKeepsTheOldLayer) {
    test::TestEngine t({.withPresentation = true});
    auto& o = t.world().create("x");
    auto& r = o.addComponent<eng::SpriteRenderer>();
    r.setSortingLayerName("Characters");
    r.setSortingLayerName("Nowhere");
    EXPECT_EQ(r.sortingLayerName(), "Characters");
    EXPECT_TRUE(eng::Log::contains("no sorting layer named \"Nowhere\""));
}

}  // namespace

namespace {

TEST(TextureCache, ACorruptPictureWarnsOnceAndDrawsNothing) {
    // The test counts log messages further down, so those left by earlier tests have to go first.
    eng::Log::clear();
    eng::Log::setEcho(false);
    const std::string dir = test::freshTempDir("corrupt");
    write(dir + "/junk.svg", "\x01\x02 not a picture at all");
    write(dir + "/header_only.png", "\x89PNG\r\n\x1a\n0000000000000000");  // a header and nothing more
    write(dir + "/good.svg", svg(40, 20));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // A software renderer draws into a plain surface, so real SDL textures can be made without a
    // window or a graphics device.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    ASSERT_TRUE(r);
    {
        // The inner block ends the cache before SDL_DestroyRenderer, which frees the renderer's
        // textures; a cache that outlived it would hold dangling pointers.
        eng::TextureCache cache(r);
        SpriteLibrary lib(dir);
        // Junk has no size: the library reports it once and it never reaches SDL.
        EXPECT_EQ(cache.texture(*lib.find("junk"), 100), nullptr);
        // Exactly one problem means the library accepts header_only.png, so that failure shows up
        // later, when the cache tries to draw it.
        ASSERT_EQ(lib.problems().size(), 1u);
        EXPECT_NE(lib.problems()[0].find("junk.svg"), std::string::npos);
        // The second request must fail as quietly as it returns null: the log still holds one
        // message after both.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(cache.texture(*lib.find("header_only"), 100), nullptr);
        EXPECT_EQ(eng::Log::count("cannot draw the picture \"header_only\""), 1);
        auto good = lib.find("good");
        SDL_Texture* a = cache.texture(*good, 100);
        ASSERT_TRUE(a);
        int w = 0, h = 0;
        SDL_QueryTexture(a, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, eng::TextureCache::sizeBucket(100)) << "rasterised at the drawn size, aspect kept";
        // The source is 40x20, so the height is half the bucketed width, give or take one pixel of
        // rounding.
        EXPECT_NEAR(h, w / 2, 1);
        EXPECT_EQ(cache.texture(*good, 101), a) << "the same size step reuses the texture";
        EXPECT_NE(cache.texture(*good, 400), a);
    }
    // The renderer draws into the surface, so it has to be destroyed before the surface is freed.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    std::filesystem::remove_all(dir);
}

}  // namespace
