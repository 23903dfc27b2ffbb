// The sound settings: what the store holds becomes what is heard, music and effects apart.
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "game/core/SoundSettings.h"
#include "support/TestEngine.h"

namespace {

TEST(SoundSettings, TheStoreDecidesWhatIsHeardOfMusicAndOfEffects) {
    struct Case {
        int music, effects, muted;  ///< in the store; -1: not there
        int wantMusic, wantEffects;
        float heardMusic, heardEffect;  ///< of menu_music at 0.8 and of a click at 1
    };
    const Case cases[] = {
        {-1, -1, -1, 100, 100, 0.8f, 1.0f},  // a first start: everything at full
        {60, 40, 0, 60, 40, 0.48f, 0.4f},    // music and effects apart
        {60, 40, 1, 60, 40, 0.0f, 0.0f},     // the sound off keeps the levels
        {37, 250, 0, 40, 100, 0.32f, 1.0f},  // a hand-edited store: on a step, within 0..100
        {-30, 0, 7, 0, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("store " + std::to_string(c.music) + " " + std::to_string(c.effects) + " " +
                     std::to_string(c.muted));
        test::TestEngine t({.withPresentation = true});
        auto& s = t.engine().store();
        if (c.music != -1) s.set(game::SoundSettings::kMusicKey, c.music);
        if (c.effects != -1) s.set(game::SoundSettings::kEffectsKey, c.effects);
        if (c.muted != -1) s.set(game::SoundSettings::kMutedKey, c.muted);
        t.openScene("Room", R"({"objects": [{"name": "Keeper", "components": [{"type": "SoundSettings"}]}]})");
        auto* settings = game::SoundSettings::instance.get();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->musicVolume, c.wantMusic);
        EXPECT_EQ(settings->effectsVolume, c.wantEffects);
        auto* audio = t.engine().module<eng::AudioModule>();
        EXPECT_TRUE(audio->isMusic("menu_music"));
        EXPECT_FALSE(audio->isMusic("button_click"));
        EXPECT_NEAR(audio->heard("menu_music", 0.8f), c.heardMusic, 1e-5);
        EXPECT_NEAR(audio->heard("button_click", 1.0f), c.heardEffect, 1e-5);
    }
}

}  // namespace
