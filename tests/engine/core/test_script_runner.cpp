// The script runner: a passing script, a failed expectation, malformed lines.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

namespace {

class Script : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::registerCoreTestComponents();
        t.openScene("Play", R"({"objects": [
          {"name": "Box", "position": [1, 2, 0], "components": [{"type": "Recorder", "value": 5, "numbers": [3, 4]}]},
          {"name": "Off", "active": false}
        ]})");
        t.addScene("Next", R"({"objects": [{"name": "There"}]})");
    }
    app::ScriptResult play(const std::string& text) {
        app::ScriptRunner runner(t.engine(), [this] { t.frames(1); });
        app::ScriptResult r = runner.parse("s.wh", text);
        if (r.exitCode != 0) return r;
        return runner.run();
    }
    test::TestEngine t;
};

TEST_F(Script, APassingScriptExitsZero) {
    auto r = play(R"(# a comment line
expect-scene Play
expect-near Box 1 2 0.01
expect-active Off false
expect-active Box true
expect-field Box Recorder value 5
expect-field Box Recorder numbers [3,4]
expect-field Box Recorder numbers.length 2
expect-field Box Recorder numbers[1] 4
set-store GAME_CHAPTER 3
set-store MOLE_POS -1
frames 1
expect-store GAME_CHAPTER 3
expect-store MOLE_POS -1
expect-store NOTHING none
repeat 2
  repeat 3
    frames 1
  end
end
load-scene Next
until-scene Next 1
echo "한글 메모 ok"
expect-log "한글 메모"
wait 0.5
)");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_GE(t.clock().frameCount(), 37u) << "1 + 6 frames, the scene change, then half a second";
}

TEST_F(Script, AFailedExpectationNamesItsLineAndExitsOne) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nexpect-scene Elsewhere\n", "s.wh:2: expected scene \"Elsewhere\", got \"Play\""},
        {"expect-store GAME_CHAPTER 1\n", "s.wh:1: expected store \"GAME_CHAPTER\" = 1, got none"},
        {"expect-field Box Recorder value 6\n", "s.wh:1: expected Box Recorder.value = 6, got 5"},
        {"expect-near Box 0 0 0.5\n", "s.wh:1: expected \"Box\" within 0.5 of (0, 0), got (1, 2, 0)"},
        {"until-active Off true 0.2\n", "s.wh:1: expected \"Off\" active true, got false"},
        {"tap-object Nobody\n", "s.wh:1: expected an active object \"Nobody\""},
    };
    for (const Case& c : cases) {
        auto r = play(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST_F(Script, MalformedLinesExitTwoBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\njump 3\n", "s.wh:2: unknown command \"jump\""},
        {"tap 10\n", "s.wh:1: usage: tap X Y"},
        {"frames many\n", "s.wh:1: \"many\" is not a whole number"},
        {"expect-active Box maybe\n", "s.wh:1: \"maybe\" is not true or false"},
        {"repeat 2\nframes 1\n", "s.wh:1: repeat without end"},
        {"end\n", "s.wh:1: end without repeat"},
        {"echo \"open\n", "s.wh:1: a quoted text is not closed"},
        {"expect-store KEY lots\n", "s.wh:1: the value must be a whole 32-bit number or none"},
        {"wait inf\n", "s.wh:1: \"inf\" is not a number"},
        {"frames 1e12\n", "s.wh:1: \"1e12\" is not a whole number from 0"},
        {"repeat 3000000000\nend\n", "s.wh:1: usage: repeat N"},
        {"set-store KEY 4294967296\n", "s.wh:1: \"4294967296\" is not a whole 32-bit number"},
    };
    for (const Case& c : cases) {
        const uint64_t before = t.clock().frameCount();
        auto r = play(c.script);
        EXPECT_EQ(r.exitCode, 2) << c.script;
        EXPECT_EQ(r.message.find(c.message), 0u) << r.message;
        EXPECT_EQ(t.clock().frameCount(), before) << "nothing ran";
    }
}

}  // namespace
