/*
 * Feeds arbitrary bytes to the settings, script and scene readers and checks what must hold for
 * any input. Each target returns an empty string when all is well, or else a sentence saying which
 * rule was broken. Rejecting the input is a fine outcome as long as the error has the promised
 * form. The settings and scene targets write the input to a scratch folder they share and empty
 * first, so they must not run at the same time within one process.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneFileReader.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Text.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {
// One folder per process, emptied before each input.
const std::string& scratch() {
    // Worked out once; the process id keeps fuzzers running side by side out of each other's
    // files.
    static const std::string dir =
        (fs::temp_directory_path() / ("wayhome-fuzz-" + std::to_string(::getpid()))).string();
    return dir;
}
void freshScratch() {
    std::error_code ec;
    // Errors are ignored here, but create_directories throws if the folder cannot be made.
    fs::remove_all(scratch(), ec);
    fs::create_directories(scratch());
}
// A file that cannot be opened reads as empty.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}
bool isShortMessage(const std::string& m, std::size_t limit) { return m.size() <= limit && eng::isValidUtf8(m); }
}  // namespace

// The text is parsed twice, directly and through a store opened on a file, and both must agree. An
// empty problem means the parser accepted it.
std::string storeReader(std::string_view input) {
    const std::string text(input);
    std::string problem;
    const auto read = eng::SettingsStore::parse(text, problem);
    if (!problem.empty() && !read.empty()) return "values and a problem at once";
    if (!isShortMessage(problem, 400)) return "the problem is not a short UTF-8 line: " + eng::shortText(problem);

    // The file as the game meets it at start.
    freshScratch();
    const std::string file = scratch() + "/settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // store opens it.
    std::ofstream(file, std::ios::binary) << text;
    eng::SettingsStore store(scratch());
    const std::map<std::string, int> expected(read.begin(), read.end());
    if (problem.empty()) {
        if (store.values() != expected) return "the store did not read what the parser read";
        // What the store writes reads back the same.
        std::string again;
        const auto back = eng::SettingsStore::parse(eng::SettingsStore::text(expected), again);
        if (!again.empty()) return "the store's own text does not read back: " + again;
        if (std::map<std::string, int>(back.begin(), back.end()) != expected) return "a round trip changed the values";
    } else {
        if (!store.values().empty()) return "a broken file gave values";
        if (store.setAsidePath().empty()) return "a broken file was not set aside";
        // Compared byte for byte, so a player's damaged settings can still be recovered.
        if (readAll(store.setAsidePath()) != text) return "the set-aside file differs from what the player had";
    }
    return {};
}

// Only two outcomes are allowed: exit code 0 with no message, or 2 with a message that names the
// file and line.
std::string scriptParser(eng::Engine& engine, std::string_view input) {
    app::ScriptRunner runner(engine, [] {});
    const app::ScriptResult r = runner.parse("fuzz.wh", std::string(input));
    if (r.exitCode == 0) return r.message.empty() ? std::string() : "accepted with a message";
    if (r.exitCode != 2) return "a parse gave exit code " + std::to_string(r.exitCode);
    const std::string& m = r.message;
    // "fuzz.wh:" is 8 characters long, so the line number starts at index 8. In "fuzz.wh:12: x"
    // digits becomes 2 and ": " is expected at index 10.
    std::size_t digits = 0;
    while (8 + digits < m.size() && std::isdigit(static_cast<unsigned char>(m[8 + digits]))) ++digits;
    // The order matters: a message too short to hold the prefix stops at the first test, before
    // compare could throw for a start past the end.
    if (m.rfind("fuzz.wh:", 0) != 0 || digits == 0 || m.compare(8 + digits, 2, ": ") != 0)
        return "the message does not start with FILE:LINE: " + eng::shortText(m);
    if (!isShortMessage(m, 600)) return "the message is not a short UTF-8 line: " + eng::shortText(m);
    return {};
}

std::string sceneReader(eng::Engine& engine, std::string_view input) {
    freshScratch();
    const std::string file = scratch() + "/Fuzz.json";
    std::ofstream(file, std::ios::binary) << input;
    eng::SceneFileReader reader(engine.world(), engine.options().assetsDir);
    try {
        // Building may succeed or throw a SceneFileError; any other standard exception is reported
        // as a failure.
        reader.buildScene(file);
    } catch (const eng::SceneFileError& e) {
        const std::string m = e.what();
        if (m.find(file) == std::string::npos) return "the error does not name the file: " + eng::shortText(m);
        if (!eng::isValidUtf8(m)) return "the error is not UTF-8";
        if (e.problems().empty() || e.problems().size() > 50) return "an error with no or too many problems";
    } catch (const std::exception& e) {
        return std::string("an exception other than a scene-file error: ") + e.what();
    }
    return {};
}

}  // namespace fuzz
