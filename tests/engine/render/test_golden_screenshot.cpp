// The demo scene drawn headless matches the reference picture (within a tolerance for
// small differences of rasterisers). WH_UPDATE_GOLDEN=1 writes a new reference instead.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestEngine.h"

namespace {
namespace fs = std::filesystem;

// Runs the EngineDemo scene for two seconds, saves the frame and measures how far it is from a
// stored picture. loadRgb brings both files to three bytes per pixel, whatever format they were
// saved in; it gives null for a file that cannot be read, and the caller frees the result. compare
// then boils the two surfaces down to two numbers, which are held against limits.
SDL_Surface* loadRgb(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    return rgb;
}

struct Difference {
    double meanChannel = 0;  // mean absolute difference per channel, 0..255
    double farPixels = 0;    // share of pixels with a channel off by more than 48
};

// Both surfaces have to be RGB24 and of equal size: the loops run over a's width and height and
// read b at the same places.
Difference compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long long sum = 0, far = 0;
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, in bytes, because SDL may pad them beyond w * 3.
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int diff = std::abs(ra[x * 3 + c] - rb[x * 3 + c]);
                sum += diff;
                worst = std::max(worst, diff);
            }
            // Adds 1 or 0, so a pixel counts once however many of its channels are far off.
            far += worst > 48;
        }
    }
    const double pixels = static_cast<double>(a->w) * a->h;
    d.meanChannel = static_cast<double>(sum) / (pixels * 3);
    d.farPixels = static_cast<double>(far) / pixels;
    return d;
}

TEST(GoldenScreenshot, EngineDemoAfterTwoSeconds) {
    test::TestEngine t({.withPresentation = true});
    ASSERT_TRUE(t.engine().scenes().loadNow("EngineDemo"));
    t.seconds(2.0);
    const std::string actual = t.dataDir() + "/EngineDemo.png";
    bool written = false;
    for (auto& m : t.engine().modules())
        if ((written = m->screenshot(actual))) break;
    ASSERT_TRUE(written);

    const std::string golden = std::string(WH_TESTS_DIR) + "/engine/render/golden/EngineDemo.png";
    // Only the presence of the variable counts, so WH_UPDATE_GOLDEN=0 writes a reference too. The
    // skip ends the test before anything is compared.
    if (std::getenv("WH_UPDATE_GOLDEN")) {
        fs::copy_file(actual, golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote a new reference picture " << golden;
    }
    SDL_Surface* want = loadRgb(golden);
    SDL_Surface* got = loadRgb(actual);
    ASSERT_TRUE(want) << "no reference picture " << golden << " (run with WH_UPDATE_GOLDEN=1)";
    ASSERT_TRUE(got);
    ASSERT_EQ(got->w, 1920);
    ASSERT_EQ(got->h, 1080);
    ASSERT_EQ(want->w, got->w);
    ASSERT_EQ(want->h, got->h);
    const Difference d = compare(want, got);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
    // The mean catches a slight shift over the whole frame, the far share a small area that
    // changed strongly. At 1920 x 1080 a share of 0.005 is 10368 pixels.
    const bool same = d.meanChannel < 1.5 && d.farPixels < 0.005;
    if (!same) {
        const fs::path kept = fs::current_path() / "golden-actual-EngineDemo.png";
        fs::copy_file(actual, kept, fs::copy_options::overwrite_existing);
        ADD_FAILURE() << "the demo looks different: mean channel difference " << d.meanChannel << ", "
                      << d.farPixels * 100 << " % of pixels far off; this run's picture: " << kept.string();
    }
}

}  // namespace
