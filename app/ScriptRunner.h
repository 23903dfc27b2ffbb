// Plays the game from a script: one command a line, '#' starts a comment. Every line is
// checked before anything runs; see the README for the commands.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

/// One parsed line (or a repeat block).
struct ScriptLine {
    int line = 0;
    std::string command;
    std::vector<std::string> args;
    int repeat = 0;                    ///< for "repeat N"
    std::vector<ScriptLine> body;      ///< for "repeat N" ... "end"
};

struct ScriptResult {
    int exitCode = 0;      ///< 0 passed, 1 an expectation failed, 2 the script is malformed
    std::string message;   ///< "FILE:LINE: ..." when not passed
};

class ScriptRunner {
public:
    /// `runFrame` advances the game by one frame.
    ScriptRunner(eng::Engine& engine, std::function<void()> runFrame);

    /// Parses a whole script; malformed lines give exit code 2 and "FILE:LINE: what".
    ScriptResult parse(const std::string& fileName, const std::string& text);
    /// Parses and runs a script file.
    ScriptResult runFile(const std::string& path);
    /// Runs what parse() read.
    ScriptResult run();

    /// Default timeout of the until-commands, in seconds of real (frame) time.
    static constexpr double kDefaultTimeout = 60;

private:
    std::optional<std::string> execute(const ScriptLine& l);
    std::optional<std::string> executeBlock(const std::vector<ScriptLine>& lines, int& failedLine);
    std::string checkArgs(const ScriptLine& l) const;
    std::optional<std::string> until(double timeout, const std::function<std::optional<std::string>()>& check);
    void frames(int n);
    void tapAt(float x, float y);

    eng::Engine& engine_;
    std::function<void()> runFrame_;
    std::string file_;
    std::vector<ScriptLine> lines_;
};

/// Tokenises a script line: words split by blanks, "double quoted" words keep blanks.
std::vector<std::string> tokenize(const std::string& line, std::string* error);

}  // namespace app
