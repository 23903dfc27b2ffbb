// The script runner: a passing script, a failed expectation, malformed lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "support/Nesting.h"
#include "support/TestEngine.h"
#include "tests/engine/core/CoreTestComponents.h"

namespace {

// Feeds script text to a ScriptRunner bound to one TestEngine and checks the exit code, the
// message and the number of frames used. Parsing comes first and covers the whole script: a
// malformed one ends with code 2 before a frame runs. A script that parses is then run, giving 0
// when it passes or 1 at a failed expectation. The engine lives as long as the test, so scripts
// played one after another share its scene and frame counter. A derived fixture writes scripts to
// files to check includes.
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
    struct Refused {
        std::string script;
        const char* message;  ///< how the message starts
    };
    /// Each script is refused as malformed (exit 2) with its message, before a frame runs.
    void expectRefused(const std::vector<Refused>& cases) {
        for (const Refused& c : cases) {
            const uint64_t before = t.clock().frameCount();
            auto r = play(c.script);
            EXPECT_EQ(r.exitCode, 2) << c.script.substr(0, 60);
            // Position 0 means that the message begins with this text, so the script name and line
            // number are checked too.
            EXPECT_EQ(r.message.find(c.message), 0u) << r.message.substr(0, 200);
            EXPECT_EQ(t.clock().frameCount(), before) << "nothing ran";
        }
    }
    // Parses the text under the name s.wh, which opens the messages, and runs it only if parsing
    // gave 0. The runner moves the game on through the callback, one engine frame per call.
    app::ScriptResult play(const std::string& text) {
        app::ScriptRunner runner(t.engine(), [this] { t.frames(1); });
        app::ScriptResult r = runner.parse("s.wh", text);
        if (r.exitCode != 0) return r;
        return runner.run();
    }
    test::TestEngine t;
};

TEST_F(Script, APassingScriptExitsZero) {
    // Box keeps the values from the setup, so the expect-field lines are met. A field can be
    // addressed as a whole, by .length or by an index, and a value written @OBJECT:COMPONENT:FIELD
    // is read from the scene instead of taken as text. The last number on the until- lines is a
    // timeout in seconds.
    auto r = play(R"(# a comment line
expect-scene Play
expect-near Box 1 2 0.01
expect-active Off false
expect-active Box true
expect-field Box Recorder value 5
expect-field Box Recorder numbers [3,4]
expect-field Box Recorder numbers.length 2
expect-field Box Recorder numbers[1] 4
expect-field Box Recorder numbers[0] @Box:Recorder:numbers[0]
expect-field Box Recorder value @Box:Recorder:value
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
until-all expect-field Box Recorder value 5 and expect-near Box 1 2 0.01 and expect-active Off false 1
load-scene Next
until-scene Next 1
echo "한글 메모 ok"
expect-log "한글 메모"
wait 0.5
)");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    // 1 frame, then 2 * 3 = 6 from the nested repeats, then 30 for half a second make 37; the
    // until- waits can only add frames, hence a lower bound.
    EXPECT_GE(t.clock().frameCount(), 37u) << "1 + 6 frames, the scene change, then half a second";
}

TEST_F(Script, AFailedExpectationNamesItsLineAndExitsOne) {
    struct Case {
        const char* script;
        const char* message;
    };
    // No case changes Box or leaves the scene, so they can share one engine in any order. Unlike
    // malformed lines, these faults show only at run time, even the incomplete @Box:Recorder, so
    // the code is 1. The until- rows fail only after their 0.2 seconds have passed.
    const Case cases[] = {
        {"frames 1\nexpect-scene Elsewhere\n", "s.wh:2: expected scene \"Elsewhere\", got \"Play\""},
        {"expect-store GAME_CHAPTER 1\n", "s.wh:1: expected store \"GAME_CHAPTER\" = 1, got none"},
        {"expect-field Box Recorder value 6\n", "s.wh:1: expected Box Recorder.value = 6, got 5"},
        {"expect-near Box 0 0 0.5\n", "s.wh:1: expected \"Box\" within 0.5 of (0, 0), got (1, 2, 0)"},
        {"until-active Off true 0.2\n", "s.wh:1: expected \"Off\" active true, got false"},
        {"tap-object Nobody\n", "s.wh:1: expected an active object \"Nobody\""},
        {"until-all expect-near Box 1 2 0.01 and expect-field Box Recorder value 6 0.2\n",
         "s.wh:1: expected Box Recorder.value = 6, got 5 (after waiting"},
        // A value read from another field: what it holds now, or why it cannot be read.
        {"expect-field Box Recorder value @Box:Recorder:numbers[1]\n",
         "s.wh:1: expected Box Recorder.value = 4, got 5"},
        {"expect-field Box Recorder value @Nobody:Recorder:value\n", "s.wh:1: expected an object \"Nobody\" to read"},
        {"expect-field Box Recorder value @Box:Recorder:numbers[7]\n",
         "s.wh:1: expected Recorder.numbers[7], got no entry [7]"},
        {"expect-field Box Recorder value @Box:Recorder\n", "s.wh:1: expected a value @OBJECT:COMPONENT:FIELD"},
    };
    for (const Case& c : cases) {
        auto r = play(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
}

TEST_F(Script, ARepeatWhileStopsOnceItsFieldNoLongerMatchesAndTapIfWithNothingToSeeOnlyLetsTwoFramesPass) {
    struct Case {
        const char* script;
        uint64_t frames;
    };
    // The condition is checked against Box's value of 5: four passes run one frame each, while a
    // condition of 6 runs no pass. A tap-if that finds nothing to tap still takes two frames, so
    // three passes take 6.
    const Case cases[] = {
        {"repeat 4 while Box Recorder value 5\n  frames 1\nend\n", 4},
        {"repeat 4 while Box Recorder value 6\n  frames 1\nend\n", 0},
        {"repeat 3\n  tap-if Box Recorder value 6\nend\n", 6},
        {"tap-if Nobody Recorder value 5 0 1\n", 2},
    };
    for (const Case& c : cases) {
        const uint64_t before = t.clock().frameCount();
        auto r = play(c.script);
        EXPECT_EQ(r.exitCode, 0) << c.script << r.message;
        EXPECT_EQ(t.clock().frameCount() - before, c.frames) << c.script;
    }
}

TEST_F(Script, MalformedLinesExitTwoBeforeAnythingRuns) {
    expectRefused({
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
        {"repeat 2 while Box Recorder\nend\n", "s.wh:1: usage: repeat N"},
        {"set-store KEY 4294967296\n", "s.wh:1: \"4294967296\" is not a whole 32-bit number"},
        {"until-all frames 1 and expect-scene Play\n", "s.wh:1: until-all: part 1 must be an expect- command"},
        {"until-all expect-scene Play and expect-near Box 1 2\n", "s.wh:1: until-all: usage: expect-near NAME X Y"},
        {"until-all expect-active Box perhaps\n", "s.wh:1: until-all: \"perhaps\" is not true or false"},
        {"until-all expect-active Box true 1e99\n", "s.wh:1: until-all: the timeout must be a number from 0 to 3600"},
    });
}

// Every number a script holds is finite and in its stated range; anything else is refused
// before a frame runs, so no line can keep the game busy for ever.
TEST_F(Script, NumbersOutOfTheirRangeAreRefusedWithTheirLine) {
    expectRefused({
        {"wait 1e12\n", "s.wh:1: \"1e12\" is not a number from 0 to 3600 (seconds)"},
        {"wait -1\n", "s.wh:1: \"-1\" is not a number from 0 to 3600"},
        {"wait nan\n", "s.wh:1: \"nan\" is not a number"},
        {"until-scene Next 1e308\n", "s.wh:1: \"1e308\" is not a number from 0 to 3600"},
        {"until-log hello inf\n", "s.wh:1: \"inf\" is not a number from 0 to 3600"},
        {"frames 1e9\n", "s.wh:1: \"1e9\" is not a whole number from 0 to 216000"},
        {"frames 2.5\n", "s.wh:1: \"2.5\" is not a whole number"},
        {"tap 1e300 5\n", "s.wh:1: \"1e300\" is not a number from -1000000 to 1000000"},
        {"expect-near Box 1 2 -1\n", "s.wh:1: \"-1\" is not a number from 0 to 1000000"},
        {"load-delay 1e9\n", "s.wh:1: \"1e9\" is not a number from 0 to 3600"},
        {"frames 1\nrepeat 1e9\nend\n", "s.wh:2: usage: repeat N (a whole number from 0 to 10000)"},
        {"repeat 1000\nrepeat 1000\nrepeat 2\nframes 1\nend\nend\nend\n",
         "s.wh:3: nested repeats would run their lines more than 1000000 times"},
        {"until-sound button_click 1 1e99\n", "s.wh:1: the timeout must be a number from 0 to 3600"},
    });
}

TEST_F(Script, DeepNestingIsAnErrorWithItsLineNotAStackOverflow) {
    expectRefused({
        {test::nested("repeat 1\n", 17, "frames 1\n", "end\n"), "s.wh:17: repeat blocks nest deeper than 16 levels"},
        {test::nested("repeat 1\n", 100000, "", "end\n"), "s.wh:17: repeat blocks nest deeper than 16 levels"},
        {"expect-field Box Recorder numbers " + test::nested("[", 100000, "1", "]") + "\n",
         "s.wh:1: the value nests deeper than 32 levels"},
        {"until-field Box Recorder numbers \"" + test::nested("{\\\"a\\\":", 50, "1", "}") + "\" 1\n",
         "s.wh:1: the value nests deeper than 32 levels"},
    });
    // Within the limits, nesting works.
    auto r = play(test::nested("repeat 2\n", 16, "", "end\n") + "expect-field Box Recorder numbers " +
                  test::nested("[", 0, "[3,4]", "]") + "\n");
    // Sixteen levels of repeat 2 come to 2^16 = 65536 runs, below the limit of 1000000. With 0
    // levels the second nested() adds no bracket, leaving [3,4] as Box has it.
    EXPECT_EQ(r.exitCode, 0) << r.message;
}

// Text that is not UTF-8 would break the JSON writers of the store and of "dump"; a huge
// token is named by a short prefix only.
TEST_F(Script, BadTextIsRefusedAndLongTokensAreShortenedInMessages) {
    struct Case {
        std::string script;
        int exitCode;
        const char* message;
    };
    const std::string huge(1 << 20, 'x');
    // 0xFF never occurs in UTF-8, 0xC3 needs a continuation byte that 0x28 is not, and ED A0 80
    // would encode a surrogate. A long scene name is well formed, so that row fails at run time
    // with 1 instead of 2.
    const Case cases[] = {
        {"set-store \"KEY\xFF\" 1\n", 2, "s.wh:1: the line is not valid UTF-8 text"},
        {"echo \xC3\x28\ndump\n", 2, "s.wh:1: the line is not valid UTF-8 text"},
        {"expect-log \"\xED\xA0\x80\"\n", 2, "s.wh:1: the line is not valid UTF-8 text"},
        {huge + " 1\n", 2, "s.wh:1: unknown command \"xxxxxxxx"},
        {"frames " + huge + "\n", 2, "s.wh:1: \"xxxxxxxx"},
        {"expect-scene " + huge + "\n", 1, "s.wh:1: expected scene \"xxxxxxxx"},
    };
    for (const Case& c : cases) {
        auto r = play(c.script);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script.substr(0, 40);
        EXPECT_EQ(r.message.find(c.message), 0u) << r.message.substr(0, 200);
        EXPECT_LT(r.message.size(), 400u) << "a short prefix of the token, not all of it";
        EXPECT_TRUE(eng::isValidUtf8(r.message));
    }
}

TEST_F(Script, AFieldThatHoldsBytesThatAreNotUtf8FailsWithAMessage) {
    auto* box = t.world().find("Box");
    ASSERT_NE(box, nullptr);
    auto* rec = box->getComponent<coretest::Recorder>();
    rec->label = "caf\xE9";  // Latin-1, not UTF-8
    auto r = play("expect-field Box Recorder label cafe\necho fine\ndump\n");
    EXPECT_EQ(r.exitCode, 1);
    // The match ends at caf, before the bad byte, so it leaves open what the message shows in its
    // place; the message as a whole must still be valid UTF-8.
    EXPECT_NE(r.message.find("expected Box Recorder.label = \"cafe\", got \"caf"), std::string::npos) << r.message;
    EXPECT_TRUE(eng::isValidUtf8(r.message));
    eng::Log::info("log line \xFF from a component");
    EXPECT_EQ(play("dump\n").exitCode, 0) << "dump writes the log as valid JSON";
}

// A recording opens with where the game started; those lines come first and are checked.
TEST_F(Script, OpeningLinesComeFirstAndAreChecked) {
    expectRefused({
        {"frames 1\nstart Play\n", "s.wh:2: start lines come first, before any other command"},
        {"echo hi\nstart-store A 1\n", "s.wh:2: start-store lines come first"},
        {"start\n", "s.wh:1: usage: start SCENE [seed N] [fps F]"},
        {"start Play seed\n", "s.wh:1: usage: start SCENE"},
        {"start Play colour 3\n", "s.wh:1: usage: start SCENE"},
        {"start Play seed -1\n", "s.wh:1: \"-1\" is not a whole number from 0 to 18446744073709551615"},
        {"start Play seed 18446744073709551616\n", "s.wh:1: \"18446744073709551616\" is not a whole number"},
        {"start Play fps 0\n", "s.wh:1: \"0\" is not a number from 1 to 1000"},
        {"start Play\nstart Play\n", "s.wh:2: only one start line"},
        {"start-store A\n", "s.wh:1: usage: start-store [KEY VALUE]"},
        {"start-store A 2.5\n", "s.wh:1: usage: start-store [KEY VALUE]"},
    });
    app::ScriptOpening o;
    const char* text =
        "# recorded\nstart Play seed 18446744073709551615 fps 30\nstart-store\nstart-store A -4\nframes 1\n";
    ASSERT_EQ(app::ScriptRunner::readOpening("s.wh", text, o).exitCode, 0);
    EXPECT_EQ(o.scene, "Play");
    // This is 2^64 - 1, the largest 64-bit seed. A double has only 53 bits of precision, so the
    // seed must be read as an integer to come out exactly.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.fps, 30.0);
    EXPECT_TRUE(o.setsStore);
    EXPECT_EQ(o.store, (std::map<std::string, int>{{"A", -4}}));
    EXPECT_EQ(play(text).exitCode, 0) << "the runner takes them as read";
}

}  // namespace

namespace {

// Scripts that include others: the pieces run in place (inside a repeat too), a failed
// expectation and a malformed line name the included file and its own line, and a missing
// file, a bad include line or includes that never end are refused before anything runs.
class IncludedScripts : public Script {
protected:
    // The base setup opens the scene that the scripts expect. A file stream does not create
    // folders, so parts must exist before write() is used.
    void SetUp() override {
        Script::SetUp();
        dir = t.dataDir() + "/scripts";
        std::filesystem::create_directories(dir + "/parts");
    }
    // Replaces the file if it exists, which lets the cases below reuse the same names; the unnamed
    // stream closes at the end of the statement, so the text is written out before a runner reads
    // it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir + "/" + name) << text; }
    app::ScriptResult runFile(const std::string& name) {
        app::ScriptRunner runner(t.engine(), [this] { t.frames(1); });
        return runner.runFile(dir + "/" + name);
    }
    std::string dir;
};

TEST_F(IncludedScripts, APieceRunsWhereItIsIncluded) {
    write("parts/step.wh", "frames 2\nexpect-scene Play\n");
    // Written without parts/, since an include is looked up from the folder of the file that holds
    // it, here parts itself.
    write("parts/twice.wh", "include step.wh\ninclude step.wh\n");
    write("main.wh",
          "include parts/twice.wh\nrepeat 3\n  include parts/step.wh\nend\nexpect-field Box Recorder value 5\n");
    const uint64_t before = t.clock().frameCount();
    auto r = runFile("main.wh");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(t.clock().frameCount() - before, 10u) << "two steps, then three in the repeat, two frames each";
}

TEST_F(IncludedScripts, FaultsNameTheIncludedFileAndLine) {
    struct Case {
        const char* what;
        const char* piece;  // parts/piece.wh
        int exitCode;
        std::string message;  // after the scripts folder
    };
    // Only the first piece parses and fails while running, with 1; the others are refused with 2.
    // The piece that includes itself would go on for ever, so the limit of 8 files ends it, and
    // the fault names its own include line.
    const Case cases[] = {
        {"a failed expectation", "frames 1\nexpect-scene Elsewhere\n", 1, "/parts/piece.wh:2: expected scene"},
        {"a malformed line", "frames 1\nframes many\n", 2, "/parts/piece.wh:2: "},
        {"a repeat left open", "repeat 2\nframes 1\n", 2, "/parts/piece.wh:1: repeat without end"},
        {"a missing file", "include nothing.wh\n", 2,
         "/parts/piece.wh:1: cannot include \"nothing.wh\": not a script file"},
        {"an include without a file", "include\n", 2, "/parts/piece.wh:1: usage: include FILE"},
        {"a piece that includes itself", "frames 1\ninclude piece.wh\n", 2,
         "/parts/piece.wh:2: includes nest deeper than 8 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("parts/piece.wh", c.piece);
        write("main.wh", "expect-scene Play\ninclude parts/piece.wh\n");
        const uint64_t before = t.clock().frameCount();
        auto r = runFile("main.wh");
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.message.find(dir + c.message), 0u) << r.message;
        // The piece with exit code 1 has already run its frames 1, so the count is compared only
        // for refused scripts.
        if (c.exitCode == 2) {
            EXPECT_EQ(t.clock().frameCount(), before) << "nothing ran";
        }
    }
}

TEST_F(IncludedScripts, RepeatsAroundAnIncludeCountTowardsTheLimit) {
    // Neither file passes the limit alone; together they make 10000 * 1000 = 10000000 runs. The
    // count therefore has to carry over into the included file, whose repeat is the one named, and
    // a body of frames 0 does not exempt it.
    write("parts/many.wh", "repeat 1000\n  frames 0\nend\n");
    write("main.wh", "repeat 10000\n  include parts/many.wh\nend\n");
    auto r = runFile("main.wh");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.message.find(dir + "/parts/many.wh:1: nested repeats would run their lines more than 1000000 times"),
              0u)
        << r.message;
}

}  // namespace
