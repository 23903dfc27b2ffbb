// AudioSource with the recorder: what is noted, when a clip counts as playing, and how
// loops, pauses, one-shots and switching objects off behave.
#include <gtest/gtest.h>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimTestSupport.h"

using eng::AudioSource;
using eng::SoundEvent;
using Kind = eng::SoundEvent::Kind;

namespace {

// test_beep lasts 0.25 s, test_hum 1 s.
const char* kScene = R"({"objects": [
  {"name": "Radio", "components": [{"type": "AudioSource", "clip": "test_hum", "loop": true}]},
  {"name": "Speaker", "components": [{"type": "AudioSource", "clip": "test_beep", "playOnAwake": false}]}
]})";

// Checks AudioSource by what it reports and by what the audio module's recorder notes. Each test
// opens a scene with a looping radio that starts by itself and a silent speaker, then calls the
// sources and steps time. State is read from isPlaying() and time(), while the recorder's list
// shows the order of plays, stops, pauses and one-shots. The radio's start is already the first
// entry when a test begins, so counts and positions in the list include it. Two tests at the end
// build their own engine to check how clip names are looked up.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.openScene("Sounds", kScene);
        radio = t.world().find("Radio")->getComponent<AudioSource>();
        speaker = t.world().find("Speaker")->getComponent<AudioSource>();
    }
    const std::vector<SoundEvent>& events() { return t.engine().module<eng::AudioModule>()->recorder().events(); }
    // Turns each event into "kind clip object", so a whole sequence can be compared at once and
    // reads well when it fails.
    std::vector<std::string> summary() {
        std::vector<std::string> out;
        for (auto& e : events())
            out.push_back(std::string(eng::AudioRecorder::kindName(e.kind)) + " " + e.clip + " " + e.object);
        return out;
    }
    animtest::LayeredEngine t;
    // Both pointers belong to objects in the open scene and are valid only as long as those
    // objects exist.
    AudioSource* radio = nullptr;
    AudioSource* speaker = nullptr;
};

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheSceneAndIsNotedInTheLog) {
    EXPECT_EQ(summary(), (std::vector<std::string>{"play test_hum Radio"}));
    EXPECT_TRUE(events()[0].loop);
    EXPECT_TRUE(eng::Log::contains("sound: play test_hum on Radio at 0.00 (looping)"));
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_FALSE(speaker->isPlaying());
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeEvenWithTheGamePaused) {
    // Stops game time before the clip starts, so any progress seen below must come from real time.
    t.clock().setScale(0);
    speaker->play();
    t.seconds(0.2);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_NEAR(speaker->time(), 0.2, 0.02);
    // The total is now 0.3 s, past the 0.25 s of test_beep. An ended clip reports time 0, not its
    // length.
    t.seconds(0.1);
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_EQ(speaker->time(), 0);
    t.seconds(3);
    EXPECT_TRUE(radio->isPlaying()) << "a looping clip plays until stopped";
    // 0.2 + 0.1 + 3 gives 3.3 s since the start, which is 0.3 s into the fourth pass of the 1 s
    // clip.
    EXPECT_NEAR(radio->time(), std::fmod(3.3 + 0.0, 1.0), 0.03);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    t.seconds(0.5);
    // Plays the speaker's clip on the radio, so that one source has both a looping clip and a
    // one-shot to stop.
    radio->playOneShot(speaker->clip, 0.5f);
    radio->stop();
    EXPECT_FALSE(radio->isPlaying());
    // Only the clip gets a stop entry; the one-shot that ended with it does not.
    EXPECT_EQ(summary(),
              (std::vector<std::string>{"play test_hum Radio", "one-shot test_beep Radio", "stop test_hum Radio"}));
    EXPECT_NEAR(events()[2].gameTime, 0.5, 0.02);
    EXPECT_FLOAT_EQ(events()[1].volume, 0.5f);
    radio->stop();
    EXPECT_EQ(events().size(), 3u) << "stopping a silent source notes nothing";
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopWithoutTouchingTheClip) {
    speaker->playOneShot(speaker->clip);
    speaker->playOneShot(speaker->clip);
    EXPECT_FALSE(speaker->isPlaying()) << "one-shots are not the source's clip";
    EXPECT_EQ(t.engine().module<eng::AudioModule>()->recorder().plays("test_beep"), 2);
    // Twice the length of test_beep, so both one-shots are over before stop() is called.
    t.seconds(0.5);
    speaker->stop();
    EXPECT_EQ(summary().back(), "one-shot test_beep Speaker") << "ended one-shots need no stop";
}

TEST_F(AudioSourceTest, SwitchingLoopOffEndsTheSoundAfterThePassThatIsPlaying) {
    // Half way through the second pass, which ends at 2.0 s. The source must therefore still play
    // at 1.9 s and be silent at 2.1 s.
    t.seconds(1.5);
    radio->setLoop(false);
    EXPECT_TRUE(radio->isPlaying());
    t.seconds(0.4);
    EXPECT_TRUE(radio->isPlaying());
    t.seconds(0.2);
    EXPECT_FALSE(radio->isPlaying());
    radio->loop = true;  // the game may set the field directly
    radio->play();
    // Longer than one pass, so the radio can still be playing only if play() took the loop value
    // from the field.
    t.seconds(1.5);
    EXPECT_TRUE(radio->isPlaying());
}

TEST_F(AudioSourceTest, APauseHoldsTheClipsTime) {
    t.seconds(0.3);
    radio->pause();
    EXPECT_FALSE(radio->isPlaying());
    const double at = radio->time();
    t.seconds(2);
    // A paused clip adds no time at all, so the value must match exactly even after 2 s.
    EXPECT_EQ(radio->time(), at);
    radio->unPause();
    EXPECT_TRUE(radio->isPlaying());
    t.seconds(0.2);
    // Continues from the held position; the 2 s spent paused are not caught up.
    EXPECT_NEAR(radio->time(), at + 0.2, 0.02);
    EXPECT_EQ(summary(),
              (std::vector<std::string>{"play test_hum Radio", "pause test_hum Radio", "resume test_hum Radio"}));
}

TEST_F(AudioSourceTest, ASwitchedOffSourceStopsAndRefusesToPlay) {
    // No frame is stepped before the checks, so the stop has to happen within setActive() itself.
    radio->object().setActive(false);
    EXPECT_FALSE(radio->isPlaying());
    EXPECT_EQ(summary().back(), "stop test_hum Radio");
    radio->play();
    radio->playOneShot(speaker->clip);
    // Just the first play and the stop: refused plays go to the log and not to the recorder.
    EXPECT_EQ(events().size(), 2u);
    EXPECT_TRUE(eng::Log::contains("cannot play while the source is switched off"));
    radio->object().setActive(true);
    EXPECT_TRUE(radio->isPlaying()) << "playOnAwake starts it again";
}

TEST_F(AudioSourceTest, ReplayingRestartsTheClip) {
    speaker->play();
    t.seconds(0.2);
    speaker->play();
    // 0.4 s have passed since the first play(), more than the clip's 0.25 s, so it can be playing
    // only because the second call began again at 0.
    t.seconds(0.2);
    EXPECT_TRUE(speaker->isPlaying());
    EXPECT_EQ(t.engine().module<eng::AudioModule>()->recorder().plays("test_beep"), 2);
}

TEST_F(AudioSourceTest, ScriptsReadIsPlayingThroughTheRegistry) {
    const eng::ComponentType* type = eng::ComponentRegistry::instance().find("AudioSource");
    // The field's write() turns the component's value into JSON, so this reads from the radio and
    // changes nothing on it.
    EXPECT_EQ(type->field("isPlaying")->write(radio), true);
    EXPECT_EQ(type->field("clip")->write(radio), "test_hum");
    EXPECT_EQ(type->field("clip")->write(speaker), "test_beep");
}

TEST(AudioScene, AnUnknownClipIsASceneFileErrorNamingIt) {
    animtest::LayeredEngine t;
    t.addScene("Quiet",
               R"({"objects": [{"name": "R", "components": [{"type": "AudioSource", "clip": "no_such_sound"}]}]})");
    // Adding the scene is not the point of failure; the clip name is looked up on loading, and one
    // unknown name makes the whole load fail.
    EXPECT_FALSE(t.engine().scenes().loadNow("Quiet"));
    EXPECT_TRUE(eng::Log::contains("R > AudioSource.clip: no sound clip \"no_such_sound\""));
}

TEST(AudioScene, TheBuildsGeneratedSoundsAreFound) {
    animtest::LayeredEngine t;
    std::string why;
    auto clip = eng::AudioLibrary::find("button_click", why);
    ASSERT_NE(clip, nullptr) << why;
    // Loose bounds, enough to catch an empty or absurdly long sound without fixing the exact
    // length of a generated file.
    EXPECT_GT(clip->length, 0.01);
    EXPECT_LT(clip->length, 5);
}

}  // namespace
