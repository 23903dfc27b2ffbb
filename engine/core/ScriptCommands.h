// The shape of a script command. The script runner keeps one table of them: its built-ins
// and the commands engine layers add here (for example the audio layer's "expect-sound"),
// without the engine knowing the runner.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct ScriptCommand {
    int minArgs = 0;
    int maxArgs = 0;
    std::string usage;  ///< e.g. "expect-sound CLIP [COUNT]"
    /// Checks the arguments before anything runs: "" when fine, else what is wrong.
    std::function<std::string(const std::vector<std::string>&)> check;
    /// Runs the command: nullopt when it passed, else "expected ..., got ...".
    std::function<std::optional<std::string>(const std::vector<std::string>&)> run;
};

class ScriptCommands {
public:
    static std::map<std::string, ScriptCommand>& all() {
        static std::map<std::string, ScriptCommand> commands;
        return commands;
    }
    static void add(const std::string& name, ScriptCommand c) { all()[name] = std::move(c); }
};

}  // namespace eng
