// The SDL2_mixer output on SDL's dummy sound device: voices start and stop the right
// channel, also after the channel has been taken over by another sound.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"

namespace {

eng::AudioClip fixtureClip(const char* name, double length) {
    return eng::AudioClip{name, std::string(WH_TESTS_DIR) + "/engine/audio/fixtures/" + name + ".wav", length};
}

class MixerOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string why;
        out = eng::MixerOutput::open(why);
        if (!out) GTEST_SKIP() << "no sound device: " << why;
    }
    std::unique_ptr<eng::MixerOutput> out;
};

TEST_F(MixerOutputTest, AStaleVoiceNeverStopsTheSoundThatTookItsChannel) {
    const eng::AudioClip hum = fixtureClip("test_hum", 1);
    const auto first = out->play(hum, 1, true);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
    out->stop(first);
    EXPECT_EQ(Mix_Playing(-1), 0);
    const auto second = out->play(hum, 0.5f, true);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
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
    for (int i = 0; i < 40; ++i) EXPECT_NE(out->play(hum, 1, true), 0u) << "sound " << i;
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(MixerOutputTest, AFileThatCannotBeDecodedIsLoggedOnce) {
    const eng::AudioClip bad{"bad", std::string(WH_TESTS_DIR) + "/engine/audio/fixtures/none.wav", 1};
    eng::Log::clear();
    EXPECT_EQ(out->play(bad, 1, false), 0u);
    EXPECT_EQ(out->play(bad, 1, false), 0u);
    EXPECT_EQ(eng::Log::count("sound clip \"bad\" cannot be decoded"), 1);
}

}  // namespace
