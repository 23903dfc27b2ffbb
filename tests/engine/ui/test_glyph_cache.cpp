// The glyph cache keeps within its bounds: faces used least recently go first, and a face
// whose glyphs alone are too many starts again.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/GlyphCache.h"

namespace {

class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(frame);
        ASSERT_TRUE(renderer);
        if (eng::GlyphCache::findFontFile(eng::FontStyle::Normal).empty()) GTEST_SKIP() << "no font installed";
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (frame) SDL_FreeSurface(frame);
    }
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(GlyphCacheTest, FacesUsedLeastRecentlyGoFirst) {
    eng::GlyphCache cache(renderer);
    for (int size = 10; size < 10 + static_cast<int>(eng::GlyphCache::kMaxFaces); ++size)
        ASSERT_TRUE(cache.face(size, eng::FontStyle::Normal));
    eng::GlyphCache::Face* kept = cache.face(10, eng::FontStyle::Normal);  // the oldest, used again
    cache.face(200, eng::FontStyle::Normal);                               // one too many
    EXPECT_EQ(cache.faceCount(), eng::GlyphCache::kMaxFaces);
    EXPECT_EQ(cache.face(10, eng::FontStyle::Normal), kept) << "used recently, so kept";
}

TEST_F(GlyphCacheTest, GlyphPixelsStayWithinTheBound) {
    eng::GlyphCache cache(renderer);
    eng::GlyphCache::Face* big = cache.face(300, eng::FontStyle::Normal);
    ASSERT_TRUE(big);
    // Far more distinct syllables at a large size than the bound holds.
    for (char32_t ch = U'가'; ch < U'가' + 160; ++ch) big->glyph(ch);
    EXPECT_GT(cache.bytes(), eng::GlyphCache::kMaxBytes);
    eng::GlyphCache::Face* again = cache.face(300, eng::FontStyle::Normal);
    EXPECT_EQ(again, big);
    EXPECT_LE(cache.bytes(), eng::GlyphCache::kMaxBytes);
    EXPECT_TRUE(again->glyph(U'가').texture) << "a glyph let go is made again when drawn";
    EXPECT_GT(cache.bytes(), 0u);
}

}  // namespace
