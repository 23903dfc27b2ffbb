// The script command expect-sound, run by the script runner against a scene whose source
// plays on awake.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace {

// Runs short scripts against a live scene to check the expect-sound command and the exit codes
// that go with it. The scene's bell plays once on its own when the scene opens, so every script
// starts with one play of test_beep already counted. run() parses a script and carries it out only
// if parsing succeeded; 0 means passed, 1 a failed expectation and 2 a malformed line.
class ExpectSound : public ::testing::Test {
protected:
    void SetUp() override {
        t.openScene("Chime", R"({"objects": [
          {"name": "Bell", "components": [{"type": "AudioSource", "clip": "test_beep"}]},
          {"name": "Hero", "components": [{"type": "AnimProbe"}, {"type": "Animator", "controller": "test_machine"}]}
        ]})");
    }
    app::ScriptResult run(const std::string& script) {
        // The runner does not step the engine itself: it calls this function for each frame, so
        // waiting in a script moves the test engine's time.
        app::ScriptRunner runner(t.engine(), [this] { t.frames(1); });
        app::ScriptResult r = runner.parse("chime.wh", script);
        // A parse error is returned as it is, so no line of a malformed script is carried out.
        return r.exitCode == 0 ? runner.run() : r;
    }
    animtest::LayeredEngine t;
};

TEST_F(ExpectSound, PassesOnPlaysSoFar) {
    // Without a count one or more plays are enough; with a count the number must match exactly,
    // and 0 means never played. The wait of 0.5 s outlasts the 0.25 s beep, so isPlaying changes
    // from true to false.
    const app::ScriptResult r =
        run("frames 2\n"
            "expect-sound test_beep\n"
            "expect-sound test_beep 1\n"
            "expect-sound test_hum 0\n"
            "expect-field Bell AudioSource isPlaying true\n"
            "wait 0.5\n"
            "expect-field Bell AudioSource isPlaying false\n"
            "expect-field Hero Animator parameters.Walking false\n"
            "expect-field Hero Animator state Idle\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
}

TEST_F(ExpectSound, FailsWithWhatItGot) {
    app::ScriptResult r = run("expect-sound test_beep 2\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("expected sound \"test_beep\" played 2 times, got 1"), std::string::npos) << r.message;
    // A second script on the same engine still sees the earlier play of the bell, but test_hum has
    // not been played.
    r = run("expect-sound test_hum\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.message.find("got no play of it"), std::string::npos) << r.message;
}

TEST_F(ExpectSound, MalformedLinesAreRefusedBeforeAnythingRuns) {
    // A value like 1e300 or inf reads as a number but lies outside 0 to 1000000, so the range has
    // to be checked as well as the form. until-sound follows the same rule, and unknown clip names
    // are also caught at this stage.
    const std::pair<const char*, const char*> cases[] = {
        {"expect-sound test_beep many\n", "\"many\" is not a count"},
        {"expect-sound test_beep -1\n", "\"-1\" is not a count"},
        {"expect-sound test_beep inf\n", "\"inf\" is not a count from 0 to 1000000"},
        {"until-sound test_beep 1e300 1\n", "\"1e300\" is not a count from 0 to 1000000"},
        {"expect-sound no_such_sound\n", "no sound clip \"no_such_sound\""},
        {"expect-sound\n", "usage: expect-sound CLIP [COUNT]"},
    };
    for (const auto& [script, message] : cases) {
        const app::ScriptResult r = run(script);
        EXPECT_EQ(r.exitCode, 2) << script;
        EXPECT_NE(r.message.find(message), std::string::npos) << r.message;
    }
}

}  // namespace
