// The command line: every number finite and in its range, every path meaning what it says,
// and exit codes that tell a usage error (2) from a failed run (1).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "engine/core/Text.h"
#include "support/TestEngine.h"

namespace {
namespace fs = std::filesystem;

// Checks the option parser inside the test process, then the whole game as a child process. The
// refusal tables go through expectRefused, which calls only parseCommandLine and looks at the
// returned error. The exit code table goes through runGame, which starts the game binary and hands
// back its exit code together with what it printed. Scripts and scenes that a case names by path
// are written into a fresh folder first, so they must exist before the table is run.
struct Refused {
    std::vector<std::string> args;
    std::string message;
};

void expectRefused(const std::vector<Refused>& cases) {
    for (const Refused& c : cases) {
        // Arguments are cut to 30 characters because one case passes an option of more than a
        // million, which would flood a failure message.
        std::string shown;
        for (auto& a : c.args) shown += "'" + a.substr(0, 30) + "' ";
        app::ParseResult r = app::parseCommandLine(c.args);
        EXPECT_FALSE(r.options.has_value()) << shown;
        // The expected text is searched for inside the error, so a row may give just its first
        // words; the fuller rows pin down the range and the quoted value.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << shown << "-> " << r.error;
        // The bound bites on the option made of 1 << 20 letters: an error that echoed the whole
        // name would be over a million characters long.
        EXPECT_LT(r.error.size(), 300u) << "a short prefix of the value";
    }
}

TEST(CommandLine, NumbersThatAreNotFiniteOrOutOfRangeAreRefused) {
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number holds, so a conversion
    // that wraps round would read it as 0. "+5" and "12abc" are there because the standard C
    // conversions accept a sign and stop quietly at the first letter.
    expectRefused({
        {{"--fps", "nan"}, "--fps needs a number from 1 to 1000, got \"nan\""},
        {{"--fps", "inf"}, "--fps needs a number from 1 to 1000"},
        {{"--fps", "0.5"}, "--fps needs a number from 1 to 1000"},
        {{"--screenshot-after", "nan", "a.png"}, "--screenshot-after needs SECONDS (from 0 to 3600) FILE"},
        {{"--screenshot-after", "inf", "a.png"}, "--screenshot-after needs SECONDS"},
        {{"--screenshot-after", "1e308", "a.png"}, "--screenshot-after needs SECONDS"},
        {{"--screenshot-after", "-1", "a.png"}, "--screenshot-after needs SECONDS"},
        {{"--bench", "inf"}, "--bench needs a number of seconds above 0 and at most 3600"},
        {{"--bench", "nan"}, "--bench needs a number of seconds"},
        {{"--bench", "0"}, "--bench needs a number of seconds"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, got \"-1\""},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--seed", "99999999999999999999999"}, "--seed needs a whole number"},
        {{"--seed", "+5"}, "--seed needs a whole number"},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
    });
    // The ends of the ranges are fine.
    auto r = app::parseCommandLine({"--seed", "18446744073709551615", "--fps", "1000", "--bench", "3600"});
    // This has to be an ASSERT: the lines below read through the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(r.options) << r.error;
    // A seed that passed through a double on its way would come out different, since 2^64 - 1 has
    // no exact double.
    EXPECT_EQ(r.options->seed, 18446744073709551615ull);
    EXPECT_EQ(r.options->fps, 1000);
}

TEST(CommandLine, PathsThatAreEmptyOrNotFilesAreRefused) {
    const std::string dir = test::freshTempDir("cli");
    // `dir` names a folder and missing.wh nothing at all, so --script is tried both with a path of
    // the wrong kind and with one that leads nowhere.
    expectRefused({
        {{"--data-dir", ""}, "--data-dir needs a value that is not empty"},
        {{"--script", ""}, "--script needs a value that is not empty"},
        {{"--script", dir}, "--script needs a script file, got \"" + dir + "\""},
        {{"--script", dir + "/missing.wh"}, "--script needs a script file"},
        {{"--scene", ""}, "--scene needs a value that is not empty"},
        {{"--scene-file", ""}, "--scene-file needs a value that is not empty"},
        {{"--screenshot-after", "1", ""}, "--screenshot-after needs a FILE that is not empty"},
        {{"--" + std::string(1 << 20, 'q')}, "unknown option \"--qqq"},
    });
}

// Runs the real game; its exit code and what it printed.
struct GameRun {
    int code = -1;
    std::string output;
};

GameRun runGame(const std::vector<std::string>& args) {
    // The path is made before the fork, so that parent and child both know it.
    const std::string out = test::freshTempDir("cli-run") + "/output.txt";
    const pid_t child = fork();
    if (child == 0) {
        // Both output streams go to one file and not to a pipe: nobody reads while the child runs,
        // and a full pipe would block it.
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        // execv wants the program's name first and a null pointer last. The pointers lead into
        // `args`, which outlives the call.
        std::vector<char*> argv{const_cast<char*>(WH_WAYHOME)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(WH_WAYHOME, argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and the stream buffers
        // copied from the parent, which exit would run and flush a second time; no case expects
        // 127.
        _exit(127);
    }
    GameRun r;
    int status = 0;
    // A guard, not a time limit under test: a run that hangs is stopped and shows as killed.
    for (int i = 0; i < 1200 && ::waitpid(child, &status, WNOHANG) == 0; ++i) ::usleep(50000);
    // WNOHANG gives 0 while the child still runs, here after 1200 waits of 50 ms, about 60 s. If
    // the loop has already collected the child, this call gives -1 and `status` keeps what the
    // loop stored.
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    // Death by a signal is shown the way shells show it: SIGKILL is 9, so a stopped run gives 137
    // and can't pass for 0, 1 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(out);
    r.output.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

std::string writeFile(const std::string& dir, const std::string& name, const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // its path is handed out.
    std::ofstream(dir + "/" + name) << text;
    return dir + "/" + name;
}

TEST(CommandLine, ExitCodesTellAUsageErrorFromAFailedRun) {
    const std::string dir = test::freshTempDir("cli-exit");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const std::string pass = writeFile(dir, "pass.wh", "frames 2\nexpect-scene Tiny\n");
    const std::string fail = writeFile(dir, "fail.wh", "expect-scene Elsewhere\n");
    // On Linux /dev/full opens normally but refuses writes as if the disk were full, so the
    // failure comes while writing and not at opening.
    const std::string shot = writeFile(dir, "shot.wh", "screenshot /dev/full\n");
    const std::string tiny = writeFile(dir, "Tiny.json", R"({"objects": [{"name": "A"}]})");
    const std::string startsTiny = writeFile(dir, "tiny.wh", "start Tiny seed 5\nexpect-scene Tiny\n");
    // 1e400 is well-formed JSON, but the largest double is about 1.8e308.
    const std::string huge = writeFile(dir, "Huge.json", R"({"objects": [{"name": "A", "position": [1e400, 0]}]})");
    const std::string broken = writeFile(dir, "Broken.json", R"({"objects": [{"nom": "A"}]})");
    const std::vector<std::string> base{"--headless", "--data-dir", dir + "/data"};
    // The shared options come first, so the case with an empty --data-dir gives that option twice,
    // and the good first value must not hide the empty second one.
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = base;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {with({"--scene-file", tiny, "--script", pass}), 0, "script passed"},
        {with({"--scene-file", tiny, "--script", fail}), 1, ":1: expected scene \"Elsewhere\", got \"Tiny\""},
        {with({"--scene-file", tiny, "--script", startsTiny}), 0, "script passed"},
        {with({"--scene-file", tiny, "--seed", "6", "--script", startsTiny}), 2,
         "--seed 6 differs from the script's start line (5)"},
        {with({"--scene", "MainScene", "--script", startsTiny}), 2,
         "--scene MainScene differs from the script's start"},
        {with({"--scene", "NoSuchScene"}), 2, "could not open the scene \"NoSuchScene\""},
        {with({"--scene-file", broken}), 2, "an object needs a \"name\""},
        {with({"--scene-file", huge}), 2, "at objects[0].position[0]: a number beyond the range of a double"},
        {with({"--fps", "nan"}), 2, "--fps needs a number"},
        {with({"--data-dir", ""}), 2, "--data-dir needs a value that is not empty"},
        {with({"--script", dir}), 2, "--script needs a script file"},
        {with({"--scene-file", tiny, "--script", shot}), 1, "could not write it"},
        {with({"--scene-file", tiny, "--screenshot-after", "0", "/dev/full"}), 1, "could not write"},
    };
    for (const Case& c : cases) {
        GameRun r = runGame(c.args);
        EXPECT_EQ(r.code, c.code) << c.message << "\n" << r.output.substr(0, 2000);
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output.substr(0, 2000);
        EXPECT_EQ(r.output.find("screenshot written"), std::string::npos) << "a failed write is not reported written";
    }
    // The runs share one data folder, so a single look after the last of them is enough.
    EXPECT_FALSE(fs::exists(fs::path(dir) / "data" / "settings.json.tmp")) << "no temporary file left";
}

}  // namespace
