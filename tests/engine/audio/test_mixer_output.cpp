// The SDL2_mixer output on SDL's dummy sound device: voices start and stop the right
// channel, also after the channel has been taken over by another sound.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"

namespace {

// Plays fixture sounds through the SDL2_mixer output and checks the result with the mixer's own
// channel counts. Each play returns a voice number, with 0 for failure, and stop, pause and resume
// take that number. The tests cover voices that have outlived their sound, many sounds at once,
// files that cannot be decoded, and the limit on memory held by decoded sounds.
eng::AudioClip fixtureClip(const char* name, double length) {
    return eng::AudioClip{name, std::string(WH_TESTS_DIR) + "/engine/audio/fixtures/" + name + ".wav", length};
}

class MixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before the output opens the device. The last argument, 0, keeps a driver
        // already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        out = eng::MixerOutput::open(why);
        // Skipping in SetUp also skips the test body, so the tests may use out without checking it
        // for null.
        if (!out) GTEST_SKIP() << "no sound device: " << why;
    }
    std::unique_ptr<eng::MixerOutput> out;
};

TEST_F(MixerOutputTest, AStaleVoiceNeverStopsTheSoundThatTookItsChannel) {
    const eng::AudioClip hum = fixtureClip("test_hum", 1);
    const auto first = out->play(hum, 1, true);
    ASSERT_NE(first, 0u);
    // Channel -1 asks about all channels together and returns how many are playing.
    EXPECT_EQ(Mix_Playing(-1), 1);
    out->stop(first);
    EXPECT_EQ(Mix_Playing(-1), 0);
    const auto second = out->play(hum, 0.5f, true);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    // The first voice has ended and its channel may now carry the second sound, so a voice must
    // stand for one play and not just for a channel.
    out->stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the old voice's stop must not reach the new sound";
    out->pause(second);
    EXPECT_EQ(Mix_Paused(-1), 1);
    out->resume(second);
    EXPECT_EQ(Mix_Paused(-1), 0);
    out->stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerOutputTest, MoreSoundsThanChannelsStillPlay) {
    const eng::AudioClip hum = fixtureClip("test_hum", 1);
    // SDL_mixer starts with 8 channels, so the output must provide more. The sounds loop, so none
    // can end and free a channel during the test.
    for (int i = 0; i < 40; ++i) EXPECT_NE(out->play(hum, 1, true), 0u) << "sound " << i;
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(MixerOutputTest, AFileThatCannotBeDecodedIsLoggedOnce) {
    const eng::AudioClip bad{"bad", std::string(WH_TESTS_DIR) + "/engine/audio/fixtures/none.wav", 1};
    // Clears messages left by earlier tests, so the count below covers only these two plays.
    eng::Log::clear();
    EXPECT_EQ(out->play(bad, 1, false), 0u);
    EXPECT_EQ(out->play(bad, 1, false), 0u);
    EXPECT_EQ(eng::Log::count("sound clip \"bad\" cannot be decoded"), 1);
}

}  // namespace

namespace {

TEST_F(MixerOutputTest, DecodedSoundsStayWithinTheBudgetAndPlayingOnesAreKept) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("wayhome-chunks-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<eng::AudioClip> clips;
    // Four copies of one sound under different names and paths, so each is decoded separately and
    // takes the same number of bytes.
    for (const char* name : {"a", "b", "c", "d"}) {
        const fs::path p = dir / (std::string(name) + ".wav");
        fs::copy_file(std::string(WH_TESTS_DIR) + "/engine/audio/fixtures/test_hum.wav", p,
                      fs::copy_options::overwrite_existing);
        clips.push_back(eng::AudioClip{name, p.string(), 1});
    }
    const auto a = out->play(clips[0], 1, true);
    const size_t one = out->chunkBytes();
    ASSERT_GT(one, 0u);
    // Room for two sounds. With a, b and c all looping, three are held, because a sound in use may
    // go over the budget.
    out->setChunkBudget(2 * one);
    const auto b = out->play(clips[1], 1, true);
    out->play(clips[2], 1, true);
    EXPECT_EQ(out->chunkBytes(), 3 * one) << "sounds that are playing are never freed";
    out->stop(a);
    out->stop(b);
    // Adding d would make four. Dropping a and b, which are stopped, leaves c, still looping, and
    // the new d: two sounds, back within the budget.
    out->play(clips[3], 1, false);
    EXPECT_EQ(out->chunkBytes(), 2 * one) << "the two stopped ones, played least recently, went";
    EXPECT_NE(out->play(clips[0], 1, false), 0u) << "a freed sound is decoded again when played";
    // Must come last, since playing a again reads its file from this folder.
    fs::remove_all(dir);
}

}  // namespace
