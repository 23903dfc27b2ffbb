// Plays the game from a script: one command a line, '#' starts a comment. Every line is
// checked before anything runs; see the README for the commands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/ScriptCommands.h"

namespace eng {
class Engine;
class SceneObject;
}  // namespace eng

namespace app {

/// One parsed line (or a repeat block).
struct ScriptLine {
    /// The script file the line comes from (an included file names its own).
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string command;
    std::vector<std::string> args;
    int repeat = 0;                ///< for "repeat N"
    std::vector<ScriptLine> body;  ///< for "repeat N" ... "end"
};

/// The lines a script may open with, before anything runs: where the game starts
/// ("start SCENE [seed N] [fps F]") and the settings store it starts with ("start-store KEY
/// VALUE" lines; "start-store" alone for an empty one). A recorded session opens so.
struct ScriptOpening {
    std::optional<std::string> scene;
    std::optional<uint64_t> seed;
    std::optional<double> fps;
    bool setsStore = false;  ///< the store is replaced by `store` before the first scene
    std::map<std::string, int> store;
};

struct ScriptResult {
    int exitCode = 0;     ///< 0 passed, 1 an expectation failed, 2 the script is malformed
    std::string message;  ///< "FILE:LINE: ..." when not passed
};

class ScriptRunner {
public:
    /// `runFrame` advances the game by one frame.
    ScriptRunner(eng::Engine& engine, std::function<void()> runFrame);
    ScriptRunner(const ScriptRunner&) = delete;  // its commands refer to it
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Parses a whole script; malformed lines give exit code 2 and "FILE:LINE: what". An
    /// "include FILE" line reads FILE (relative to the including script's folder) in its
    /// place, up to kMaxIncludeDepth files deep.
    ScriptResult parse(const std::string& fileName, const std::string& text);
    /// Reads a script file's text; exit code 2 and a message when it cannot.
    static ScriptResult readFile(const std::string& path, std::string& text);
    /// The opening lines of a script (see ScriptOpening), checked; exit code 2 when one is
    /// malformed. The opening lines come first: one later is refused by parse().
    static ScriptResult readOpening(const std::string& fileName, const std::string& text, ScriptOpening& out);
    /// Called with the lines that change the game other than through touches and keys
    /// (set-store, load-scene, load-delay), for a recording of the session.
    void setNoteHook(std::function<void(const std::string&)> hook) { note_ = std::move(hook); }
    /// Parses and runs a script file.
    ScriptResult runFile(const std::string& path);
    /// Runs what parse() read.
    ScriptResult run();

    /// Default timeout of the until-commands, in seconds of real (frame) time.
    static constexpr double kDefaultTimeout = 60;
    /// How many files deep "include" may go (a script including itself stops here).
    static constexpr int kMaxIncludeDepth = 8;

private:
    using Args = std::vector<std::string>;
    using Outcome = std::optional<std::string>;

    void addBuiltins();
    void add(const std::string& name, eng::ScriptCommand c);
    const eng::ScriptCommand* find(const std::string& name) const;
    /// The parts of an "until-all" line (each an expect- command and its arguments), checked;
    /// false with `what` set when one is wrong.
    bool allParts(const Args& a, std::vector<std::pair<const eng::ScriptCommand*, Args>>* out, std::string* what,
                  double* timeout = nullptr) const;
    Outcome sceneIs(const std::string& name) const;
    Outcome storeIs(const std::string& key, const std::string& value) const;
    Outcome nearIs(const Args& a) const;
    Outcome activeIs(const std::string& name, bool want) const;
    Outcome fieldIs(const Args& a) const;
    /// Whether `o` has COMPONENT FIELD = VALUE (arguments 1 to 3 of `a`; 0 names the object).
    /// VALUE "@OBJECT:COMPONENT:FIELD" means what that field holds now.
    Outcome fieldOf(eng::SceneObject& o, const Args& a) const;
    /// A field's value (with ".length", "[2]", ".sub"), or what is wrong.
    static std::variant<nlohmann::json, std::string> readField(eng::SceneObject& o, const std::string& obj,
                                                               const std::string& comp, const std::string& field);
    /// A script's VALUE: JSON, a plain word, or "@OBJECT:COMPONENT:FIELD" read now.
    std::variant<nlohmann::json, std::string> expectedValue(const std::string& value) const;
    static Outcome logHas(const std::string& text);

    std::optional<std::string> execute(const ScriptLine& l);
    std::optional<std::string> executeBlock(const std::vector<ScriptLine>& lines, const ScriptLine*& failed);
    /// Parses `text` of `fileName` into `out`; `runs` is how often a line at the top of it
    /// runs (the counts of the repeats around the include), `depth` how deep it is included.
    ScriptResult parseInto(const std::string& fileName, const std::string& text, std::vector<ScriptLine>& out,
                           double runs, int depth);
    std::string checkArgs(const ScriptLine& l) const;
    std::optional<std::string> until(double timeout, const std::function<std::optional<std::string>()>& check);
    void frames(int n);
    void tapAt(float x, float y);
    /// Passes a line that changed the game to the note hook.
    void noted(const std::string& command, const Args& a) const;

    eng::Engine& engine_;
    std::function<void()> runFrame_;
    std::string file_;
    std::vector<ScriptLine> lines_;
    /// Every command a line may start with: the built-ins and the engine layers' commands.
    std::map<std::string, eng::ScriptCommand> commands_;
    std::function<void(const std::string&)> note_;
};

/// Tokenises a script line: words split by blanks, "double quoted" words keep blanks.
std::vector<std::string> tokenize(const std::string& line, std::string* error);
/// One word as a script line writes it: in "double quotes" (with \" and \\) when it holds
/// blanks, quotes, a backslash or '#', or is empty.
std::string scriptWord(const std::string& word);

}  // namespace app
