// Pictures made ahead on worker threads and kept on disk, textures released on a scene
// change, and frames that leave out what a full-frame picture hides.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/present/RenderModule.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

namespace fs = std::filesystem;

namespace {

// Follows pictures from files to the screen and checks the limits on the memory and disk they
// take. PictureRasteriser turns a file into a surface, on request or on worker threads, and can
// keep the result in a folder. TextureCache makes textures of suitable sizes from pictures and
// lets go of them again, and RenderModule draws scenes with such a cache. The tests free the
// surfaces they are handed, while textures stay with their cache, which has to end before its
// renderer. Age is set by hand: write times are moved back, and beginFrame marks the frames.
void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A 40 x 20 picture: one rectangle over all of it, or over its left half only.
std::string svg(bool fillsAll) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">") + "<rect width=\"" +
           (fillsAll ? "40" : "20") + "\" height=\"20\" fill=\"#3060c0\"/></svg>";
}

// False for a missing surface, so a failed picture shows up as a difference. Rows are compared
// over w * 4 bytes, which leaves out any padding but takes four bytes per pixel for granted.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// fresh is the yardstick: the results kept in the cache, read back from it and made again after
// damage all have to equal it. The 40 x 20 drawing comes out 64 wide and so 32 high.
TEST(PictureRasteriser, TheDiskCacheGivesBackTheSamePixelsAndSurvivesABrokenFile) {
    const std::string dir = test::freshTempDir("pictures");
    write(dir + "/art/half.svg", svg(false));
    const std::string cache = dir + "/cache";
    const eng::PictureRasteriser::Job job{dir + "/art/half.svg", true, true, 64};
    auto fresh = eng::PictureRasteriser::run(job, "");
    ASSERT_TRUE(fresh.surface) << fresh.error;
    EXPECT_EQ(fresh.surface->w, 64);
    EXPECT_FALSE(fresh.opaque) << "the right half is see-through";

    auto first = eng::PictureRasteriser::run(job, cache);  // rasterised, then kept
    ASSERT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 1);
    const fs::path kept = fs::directory_iterator(cache)->path();
    auto again = eng::PictureRasteriser::run(job, cache);  // read back
    EXPECT_TRUE(samePixels(fresh.surface, first.surface));
    EXPECT_TRUE(samePixels(fresh.surface, again.surface));
    // Whether the picture is opaque has to come back from the file along with the pixels.
    EXPECT_EQ(again.opaque, fresh.opaque);

    fs::resize_file(kept, 30);  // cut short: ignored, the picture is made again and kept again
    auto repaired = eng::PictureRasteriser::run(job, cache);
    EXPECT_TRUE(samePixels(fresh.surface, repaired.surface));
    // The pixels alone take 64 * 32 * 4 = 8192 bytes, so a larger file has been written anew in
    // full; the cut one had 30.
    EXPECT_GT(fs::file_size(kept), 64u * 32u * 4u);

    write(dir + "/art/half.svg", svg(true));  // another content is another entry
    auto changed = eng::PictureRasteriser::run(job, cache);
    EXPECT_TRUE(changed.opaque);
    // The path is the same as before, so an entry has to depend on what the file holds. The old
    // entry stays beside the new one.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 2);
    for (auto* s : {fresh.surface, first.surface, again.surface, repaired.surface, changed.surface}) SDL_FreeSurface(s);
    fs::remove_all(dir);
}

// Moves the write time back, which the disk cache goes by when it looks for the least recently
// used files.
void age(const fs::path& p, int seconds) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

// Four pictures of 1000 bytes make 4000 against a bound of 2500. Dropping 0.px leaves 3000, still
// too much; dropping 1.px as well leaves 2000, which fits.
TEST(PictureRasteriser, TheDiskCacheDropsThePicturesUsedLeastRecentlyAndUnfinishedWrites) {
    const std::string dir = test::freshTempDir("disk-bound");
    for (int i = 0; i < 4; ++i) {
        write(dir + "/" + std::to_string(i) + ".px", std::string(1000, 'x'));
        age(dir + "/" + std::to_string(i) + ".px", 400 - 100 * i);  // 0 is the oldest
    }
    // Two unfinished writes that differ in age: the one left for 120 seconds is removed, while the
    // one just made may still have a writer and stays.
    write(dir + "/a.px.tmp1", "cut short");
    age(dir + "/a.px.tmp1", 120);
    write(dir + "/b.px.tmp2", "being written");
    // Larger than the whole bound, so if it were counted, all the pictures would have to go.
    write(dir + "/notes.txt", std::string(5000, 'n'));
    EXPECT_EQ(eng::PictureRasteriser::trimDiskCache(dir, 2500), 2000u);
    for (const auto& [file, kept] : std::vector<std::pair<std::string, bool>>{{"0.px", false},
                                                                              {"1.px", false},
                                                                              {"2.px", true},
                                                                              {"3.px", true},
                                                                              {"a.px.tmp1", false},
                                                                              {"b.px.tmp2", true},
                                                                              {"notes.txt", true}})
        EXPECT_EQ(fs::exists(dir + "/" + file), kept) << file;
    // A folder that does not exist is no error and gives 0.
    EXPECT_EQ(eng::PictureRasteriser::trimDiskCache(dir + "/missing", 0), 0u);
    fs::remove_all(dir);
}

TEST(PictureRasteriser, AWriteOverTheDiskCachesBoundDropsThePicturesNotUsedForLongest) {
    const std::string dir = test::freshTempDir("disk-lru");
    const std::string cache = dir + "/cache";
    const uintmax_t one = 64u * 32u * 4u + 20u;                // a 64 x 32 picture's pixels and its header
    // The bound is 8212 * 9 / 2 = 36954 bytes: four pictures take 32848 and fit, five take 41060
    // and do not.
    eng::PictureRasteriser rasteriser(0, cache, one * 9 / 2);  // room for four and a half
    std::map<char, fs::path> fileOf;
    auto make = [&](char name) {
        const std::string art = dir + "/" + name + ".svg";
        // The rectangle's width runs from 5 for a to 9 for e, so the files differ in content and
        // get entries of their own.
        write(art, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><rect width=\"" +
                       std::to_string(name - 'a' + 5) + "\" height=\"20\"/></svg>");
        // Notes what the folder held, so that a file added by take can be told from the others and
        // recorded under name. Nothing is recorded when the picture came from the disk.
        std::set<fs::path> before;
        std::error_code none;  // no folder before the first write
        for (const auto& e : fs::directory_iterator(cache, none)) before.insert(e.path());
        SDL_FreeSurface(rasteriser.take({art, true, true, 64}).surface);
        for (const auto& e : fs::directory_iterator(cache))
            if (!before.count(e.path())) fileOf[name] = e.path();
    };
    for (char name : {'a', 'b', 'c', 'd'}) make(name);
    ASSERT_EQ(fileOf.size(), 4u);
    // Gaps of 100 seconds make the order certain, where files written moments apart could carry
    // nearly equal times.
    for (char name : {'a', 'b', 'c', 'd'}) age(fileOf[name], 400 - 100 * (name - 'a'));  // a the oldest
    // Forgotten, so that an entry after the next make would betray a new file.
    fileOf.erase('a');
    make('a');  // read back from the disk (nothing new written): used now
    EXPECT_TRUE(fileOf.find('a') == fileOf.end());
    // Three quarters of the bound is 27715 bytes. Four pictures are still over it with 32848 and
    // three are under with 24636, so two go: b, aged 300 seconds, and then c, aged 200.
    make('e');  // five over the bound: down to 3/4 of it, the pictures not used for longest first
    for (const auto& [name, gone] :
         std::vector<std::pair<char, bool>>{{'b', true}, {'c', true}, {'d', false}, {'e', false}})
        EXPECT_EQ(fs::exists(fileOf[name]), !gone) << name;
    // a has no entry in fileOf any more, so the count stands in for checking it by name.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 3) << "a, d and e";
    fs::remove_all(dir);
}

// The bound is counted in pixels, 4096 for each picture here. 64 * 64 * 5 / 2 = 10240 leaves room
// for two finished ones, 8192, but not for a third, 12288.
TEST(PictureRasteriser, WorkersHoldAtMostTheirBoundOfPixelsUntilTheyAreTaken) {
    const std::string dir = test::freshTempDir("held");
    // Eight 64 x 64 pictures (estimated as 64 x 64 each) with room for two and a half.
    eng::PictureRasteriser rasteriser(3, "", eng::PictureRasteriser::kDiskCacheBytes, 64 * 64 * 5 / 2);
    std::vector<eng::PictureRasteriser::Job> jobs;
    for (int i = 0; i < 8; ++i) {
        const std::string art = dir + "/p" + std::to_string(i) + ".svg";
        write(art,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect width=\"64\" "
              "height=\"64\"/></svg>");
        jobs.push_back({art, true, true, 64});
        rasteriser.request(jobs.back());
    }
    // Polls for at most 20 seconds and then returns without complaint; the checks after the call
    // report what is missing.
    auto waitFor = [&](long pixels) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (rasteriser.finishedPixels() < pixels && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    waitFor(2 * 64 * 64);
    // Given time, the workers would have made all eight without the bound.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Tested for equality after the pause: fewer would mean that the workers stopped too soon,
    // more that they overran the bound.
    EXPECT_EQ(rasteriser.finishedPixels(), 2 * 64 * 64);
    int stillWaiting = 0;
    // A finished picture counts as pending until it is taken.
    for (const auto& job : jobs) stillWaiting += rasteriser.pending(job) ? 1 : 0;
    EXPECT_EQ(stillWaiting, 8) << "two finished, six queued";
    // Taking them lets the rest be made, two at a time, until all eight are taken.
    size_t taken = 0;
    // Eight pictures at two a time need four rounds. The cap of eight ends the loop even when
    // nothing more arrives.
    for (int round = 0; round < 8 && taken < jobs.size(); ++round) {
        // Waits for two pictures, or for one when only one is left to take.
        waitFor(std::min<long>(2, static_cast<long>(jobs.size() - taken)) * 64 * 64);
        EXPECT_LE(rasteriser.finishedPixels(), 2 * 64 * 64);
        for (auto& [job, result] : rasteriser.takeFinished(1L << 30)) {
            EXPECT_TRUE(result.surface) << job.path;
            SDL_FreeSurface(result.surface);
            ++taken;
        }
    }
    EXPECT_EQ(taken, jobs.size());
    // Waiting for every job sets the bound aside: nothing is left waiting forever.
    for (const auto& job : jobs) rasteriser.request(job);
    rasteriser.waitIdle();
    // 8 * 4096 = 32768 pixels, more than three times the bound.
    EXPECT_EQ(rasteriser.finishedPixels(), 8 * 64 * 64);
    for (auto& [job, result] : rasteriser.takeFinished(1L << 30)) SDL_FreeSurface(result.surface);
    fs::remove_all(dir);
}

TEST(TextureCache, PreparedPicturesAreMadeByWorkersAndOpaqueOnesDrawWithoutBlending) {
    const std::string dir = test::freshTempDir("prepared");
    write(dir + "/full.svg", svg(true));
    write(dir + "/half.svg", svg(false));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    ASSERT_TRUE(r);
    {
        // The inner block ends the cache, and its textures with it, before the renderer is
        // destroyed further down.
        eng::TextureCache::Options o;
        o.workers = 2;
        o.stepInWhileRasterising = true;
        eng::TextureCache cache(r, o);
        eng::SpriteLibrary lib(dir);
        const auto full = lib.find("full"), half = lib.find("half");
        cache.prepare(*full, 100);
        cache.prepare(*half, 100);
        // Taken as soon as asked for: from the workers' results, or made here.
        SDL_Texture* a = cache.texture(*full, 100);
        SDL_Texture* b = cache.texture(*half, 100);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(cache.isOpaque(a));
        EXPECT_FALSE(cache.isOpaque(b));
        SDL_BlendMode ma, mb;
        SDL_GetTextureBlendMode(a, &ma);
        SDL_GetTextureBlendMode(b, &mb);
        // An opaque picture hides what is below it, so copying it without blending gives the same
        // result.
        EXPECT_EQ(ma, SDL_BLENDMODE_NONE);
        EXPECT_EQ(mb, SDL_BLENDMODE_BLEND);
        // Another size while that one is being made: the size there is stands in.
        SDL_Texture* bigger = cache.texture(*full, 400);
        EXPECT_EQ(bigger, a);
        // Asking again while the picture is being made must not add another texture, which the
        // count below would show.
        cache.texture(*full, 400);
        cache.finishPrepared();
        // full at two sizes and half at one.
        EXPECT_EQ(cache.textureCount(), 3u);
        EXPECT_NE(cache.texture(*full, 400), a) << "once made, its own size is used";
        const size_t before = cache.textureBytes();
        // The set names what to keep, by path, so both sizes of full go at once.
        cache.releaseExcept({half->path});
        EXPECT_FALSE(cache.holds(full->path));
        EXPECT_TRUE(cache.holds(half->path));
        EXPECT_LT(cache.textureBytes(), before);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    fs::remove_all(dir);
}

int widthOf(SDL_Texture* t) {
    int w = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
    return w;
}

TEST(TextureCache, WithExactSizesPicturesAreMadeAtTheSizeTheyArePreparedForOrHeldAt) {
    const std::string dir = test::freshTempDir("exact");
    write(dir + "/full.svg", svg(true));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    ASSERT_TRUE(r);
    {
        eng::TextureCache::Options o;
        o.workers = 2;
        o.stepInWhileRasterising = true;
        o.exactSizes = true;
        o.steadyFrames = 3;
        eng::TextureCache cache(r, o);
        eng::SpriteLibrary lib(dir);
        const auto full = lib.find("full");
        cache.prepare(*full, 100.3f);
        cache.finishPrepared();
        cache.beginFrame();
        SDL_Texture* prepared = cache.texture(*full, 100.3f);
        EXPECT_EQ(widthOf(prepared), 100) << "made at the prepared size, not its step of " << cache.sizeBucket(100);

        // Held at 150 for three frames: made at 150; until then another size stands in.
        for (int i = 0; i < 3; ++i) {
            cache.beginFrame();
            EXPECT_EQ(cache.texture(*full, 150), prepared) << "frame " << i;
            cache.texture(*full, 150);  // drawn twice in a frame counts once
        }
        cache.finishPrepared();
        cache.beginFrame();
        EXPECT_EQ(widthOf(cache.texture(*full, 150)), 150);

        // An animation's picture, drawn at 120 every third frame (others in between): held too.
        for (int i = 0; i < 9; ++i) {
            cache.beginFrame();
            // Drawn in frames 0, 3 and 6, which makes three. The frames in between do not set the
            // count back.
            if (i % 3 == 0) cache.texture(*full, 120);
        }
        cache.finishPrepared();
        cache.beginFrame();
        EXPECT_EQ(widthOf(cache.texture(*full, 120)), 120);

        // A size that keeps changing (a pulsing picture) is made at the size steps only.
        for (int size = 200; size < 260; size += 6) {
            cache.beginFrame();
            cache.texture(*full, static_cast<float>(size));
            cache.finishPrepared();
        }
        for (int size = 200; size < 260; size += 6) {
            cache.beginFrame();
            EXPECT_EQ(widthOf(cache.texture(*full, static_cast<float>(size))),
                      eng::TextureCache::sizeBucket(static_cast<float>(size)))
                << size;
        }
        // The ten changing sizes add just two textures, 216 and 256, to the four made before them.
        EXPECT_EQ(cache.textureCount(), 6u) << "100, 120, 150 (and 153, its step, asked for before 150 held), 216, 256";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    fs::remove_all(dir);
}

TEST(TextureCache, OpaquePicturesWithoutAlphaKeepTheirColoursAndSeeThroughOnesTheirAlpha) {
    const std::string dir = test::freshTempDir("xrgb");
    write(dir + "/full.svg", svg(true));
    write(dir + "/half.svg", svg(false));
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    ASSERT_TRUE(r);
    {
        eng::TextureCache::Options o;
        o.workers = 1;
        o.opaqueWithoutAlpha = true;
        eng::TextureCache cache(r, o);
        eng::SpriteLibrary lib(dir);
        SDL_Texture* full = cache.texture(*lib.find("full"), 40);
        SDL_Texture* half = cache.texture(*lib.find("half"), 40);
        ASSERT_TRUE(full && half);
        Uint32 fullFormat = 0, halfFormat = 0;
        SDL_QueryTexture(full, &fullFormat, nullptr, nullptr, nullptr);
        SDL_QueryTexture(half, &halfFormat, nullptr, nullptr, nullptr);
        EXPECT_EQ(fullFormat, SDL_PIXELFORMAT_RGB888);
        EXPECT_EQ(halfFormat, SDL_PIXELFORMAT_ARGB8888) << "its right half is see-through";
        // White lies under both pictures, so a see-through pixel reads as 0xffffff and cannot be
        // mistaken for the fill colour.
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        // Two bands of 40 x 20 that do not overlap. In the lower one the fill ends at x 20, so x 5
        // falls on the filled half and x 30 on the empty one.
        const SDL_Rect top{0, 0, 40, 20}, below{0, 30, 40, 20};
        SDL_RenderCopy(r, full, nullptr, &top);
        SDL_RenderCopy(r, half, nullptr, &below);
        SDL_RenderFlush(r);
        auto at = [&](int x, int y) {
            return static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] & 0xffffffu;
        };
        EXPECT_EQ(at(30, 10), 0x3060c0u) << "the opaque picture's own colour";
        EXPECT_EQ(at(5, 40), 0x3060c0u);
        EXPECT_EQ(at(30, 40), 0xffffffu) << "the see-through half shows what is under it";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    fs::remove_all(dir);
}

// holds() asks by path, not by sprite name. The sprite has to exist, since the search result is
// used without a check.
std::string pathOf(const char* sprite) { return eng::findSprite(sprite)->path; }

// The sprites stand for different fates: the sun is named by the first scene alone, the star by
// both, the panel by an object that moves on, and the house by the second scene alone.
TEST(TextureMemory, ASceneChangeReleasesTheOldScenesPicturesAndKeepsTheSurvivorsAndTheNewOnes) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("First", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "Sun", "components": [{"type": "SpriteRenderer", "sprite": "demo_sun"}]},
      {"name": "Star", "position": [3, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "demo_star"}]},
      {"name": "Manager", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
                                         {"type": "Image", "sprite": "demo_panel"}]}]}
    ]})");
    t.world().keepAcrossScenes(*t.world().find("Manager"));
    auto* render = t.engine().module<eng::RenderModule>();
    ASSERT_TRUE(render && render->drawFrame());
    // The cache belongs to the render module and not to the scene, so the same reference serves
    // before and after the change.
    const eng::TextureCache& textures = *render->textures();
    for (const char* s : {"demo_sun", "demo_star", "demo_panel"}) EXPECT_TRUE(textures.holds(pathOf(s))) << s;

    // The next scene shows a house and keeps a switched-off star for later.
    t.addScene("Second", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "House", "components": [{"type": "SpriteRenderer", "sprite": "demo_house"}]},
      {"name": "Later", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "demo_star"}]}
    ]})");
    t.engine().scenes().loadScene("Second");
    t.frames(1);
    ASSERT_EQ(t.engine().scenes().activeSceneName(), "Second");
    EXPECT_FALSE(textures.holds(pathOf("demo_sun"))) << "only the old scene drew it";
    EXPECT_TRUE(textures.holds(pathOf("demo_star"))) << "an object of the new scene names it";
    EXPECT_TRUE(textures.holds(pathOf("demo_panel"))) << "the surviving manager draws it";
    ASSERT_TRUE(render->drawFrame());
    EXPECT_TRUE(textures.holds(pathOf("demo_house")));
}

// The fade's anchors run from 0 to 1 with no extra size, so it covers the whole canvas. Its alpha
// then decides what is drawn: 1 hides everything below, 0.5 needs all of it, and 0 leaves out the
// fade itself.
TEST(Overdraw, WhatAFullFramePictureHidesIsNotDrawn) {
    test::TestEngine t({.withPresentation = true});
    t.openScene("Covered", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "Sun", "components": [{"type": "SpriteRenderer", "sprite": "demo_sun"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Fade", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                        {"type": "Image", "color": [0, 0, 0, 1]}]}]}
    ]})");
    auto* render = t.engine().module<eng::RenderModule>();
    constexpr double kFrame = 1920.0 * 1080.0;
    ASSERT_TRUE(render->drawFrame());
    // Exactly one frame's worth, 1920 * 1080 = 2073600 pixels, so neither the sun nor a background
    // fill is counted.
    EXPECT_DOUBLE_EQ(render->pixelsFilledLastFrame(), kFrame) << "only the black fade";

    auto* fade = t.world().findPath("Canvas/Fade")->getComponent<eng::Image>();
    fade->setColor({0, 0, 0, 0.5f});
    ASSERT_TRUE(render->drawFrame());
    const double seeThrough = render->pixelsFilledLastFrame();
    // The background and the fade make two full frames, and the sun has to push the count above
    // that.
    EXPECT_GT(seeThrough, 2 * kFrame) << "background, sun and the fade over them";

    fade->setColor({0, 0, 0, 0});
    ASSERT_TRUE(render->drawFrame());
    // The count has to fall by about one whole frame, the fade's share, with 1 % to spare.
    EXPECT_LT(render->pixelsFilledLastFrame(), seeThrough - 0.99 * kFrame) << "a fully transparent fade is not drawn";
}

}  // namespace

namespace {

TEST(TextureCache, TrimmingLetsGoOfTheTexturesDrawnLeastRecentlyAndNeverOfTheLastTwoFrames) {
    const std::string dir = test::freshTempDir("trim");
    for (const char* n : {"a", "b", "c"}) write(dir + "/" + n + ".svg", svg(true));
    write(dir + "/soft.svg", svg(false));
    write(dir + "/manifest.json", R"({"files": {"soft.svg": {"maxRasterSize": 32}}})");
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    ASSERT_TRUE(r);
    {
        eng::TextureCache cache(r);
        eng::SpriteLibrary lib(dir);
        const auto a = lib.find("a"), b = lib.find("b"), c = lib.find("c");
        // a, b and c are drawn one frame apart, so at the first trim they are two, one and no
        // frames old. Their textures are equally large, which is why a third of the bytes is one
        // texture.
        cache.texture(*a, 100);
        cache.beginFrame();
        cache.texture(*b, 100);
        cache.beginFrame();
        cache.texture(*c, 100);
        const size_t one = cache.textureBytes() / 3;
        // The bound allows one texture, yet two remain: protecting the last two frames outranks
        // the bound.
        cache.trim(one);  // a is two frames old: it goes; b was drawn in the last frame
        EXPECT_FALSE(cache.holds(a->path));
        EXPECT_TRUE(cache.holds(b->path));
        EXPECT_TRUE(cache.holds(c->path));
        cache.beginFrame();
        // One frame later b is as old as a was before, while c is drawn again and so outlasts even
        // a bound of 0.
        cache.texture(*c, 100);
        cache.trim(0);
        EXPECT_FALSE(cache.holds(b->path));
        EXPECT_TRUE(cache.holds(c->path)) << "drawn in this frame";

        // A smooth picture keeps its small texture however large it is drawn.
        int w = 0, h = 0;
        SDL_QueryTexture(cache.texture(*lib.find("soft"), 1000), nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 32);
        // Both widths lie above the manifest's cap of 32, so they lead to the same texture.
        EXPECT_EQ(cache.texture(*lib.find("soft"), 2000), cache.texture(*lib.find("soft"), 1000));
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
    fs::remove_all(dir);
}

}  // namespace
