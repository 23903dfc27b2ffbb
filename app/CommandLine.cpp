/*
 * Turns the program's arguments into an AppOptions value, or into one message that says what is
 * wrong. The parser walks the arguments from left to right; an option that takes values moves the
 * index past them itself, so the loop then stands on the next option. Numbers go through strict
 * converters that refuse trailing characters and values out of range. The first error ends the
 * parse and no options come back with it, so a caller never gets a half-filled result. The usage
 * text spells out limits and defaults as plain text and has to be kept in step with them.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Text.h"

namespace app {

std::string usage() {
    return "usage: wayhome [options]\n"
           "  --help                  show this text\n"
           "  --headless              run without a window (for tests and scripts)\n"
           "  --windowed              a resizable window instead of full screen\n"
           "  --scene NAME            start in the scene NAME (default MainScene)\n"
           "  --scene-file FILE       start in a scene file that is not in the catalogue\n"
           "  --data-dir DIR          keep the settings store in DIR\n"
           "  --assets DIR            read assets from DIR\n"
           "  --seed N                seed of the random source, 0 to 2^64-1 (default 1)\n"
           "  --fps N                 headless frames per second of real time, 1 to 1000 (default 60)\n"
           "  --script FILE           play the script FILE, then quit\n"
           "  --record FILE           write the session (touches, keys, frames) to FILE as a script that replays\n"
           "                          it; frames then take the fixed frame time (--fps) in a window too\n"
           "  --screenshot-after S F  write a PNG of the screen to F after S seconds (0 to 3600), then quit\n"
           "  --bench SECONDS         run that long (up to 3600) drawing every frame (also headless), then report\n"
           "                          frame times\n"
           "  --frame-times           at the end, report frame times and the area drawn per frame (with --script "
           "too)\n"
           "exit codes: 0 ran or passed, 1 an expectation or a screenshot failed, 2 a usage error\n"
           "(a bad option or script, an unknown scene, a broken scene file at start)\n";
}

namespace {
// A finite number from lo to hi ("nan" and "inf" are numbers to strtod, not to us).
bool toDouble(const std::string& s, double& out, double lo, double hi) {
    // strtod leaves `end` at the first character it did not read, so "12x" is refused because
    // `end` is not at the terminator. `out` is written even when the answer is false; use it only
    // after true.
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && errno != ERANGE && std::isfinite(out) && out >= lo && out <= hi;
}
// A whole number from 0 to 2^64 - 1, in decimal digits only (strtoull takes "-1" and wraps).
bool toSeed(const std::string& s, uint64_t& out) {
    // The largest seed, 18446744073709551615, has 20 digits, so longer texts are refused, leading
    // zeros included. A 20-digit text can still be too large: 99999999999999999999 passes here and
    // is caught by ERANGE below.
    if (s.empty() || s.size() > 20 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    errno = 0;
    out = std::strtoull(s.c_str(), nullptr, 10);
    return errno != ERANGE;
}
}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    AppOptions o;
    // Checks that `n` values follow the flag at `i`, without moving `i`. With three arguments and
    // the flag at index 1, one value fits (1 + 1 < 3) but two do not (1 + 2 >= 3).
    auto need = [&](size_t& i, const std::string& flag, int n) -> std::optional<std::string> {
        if (i + static_cast<size_t>(n) >= args.size()) return flag + " needs " + (n == 1 ? "a value" : "two values");
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A path or a name: never empty ("--data-dir ''" would fall back to the player's own folder).
        auto value = [&](std::string& dst) -> std::optional<std::string> {
            if (auto e = need(i, a, 1)) return e;
            dst = args[++i];
            if (dst.empty()) return a + " needs a value that is not empty";
            return std::nullopt;
        };
        std::optional<std::string> err;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--windowed")
            o.windowed = true;
        else if (a == "--scene") {
            err = value(o.scene);
            o.sceneGiven = true;
        } else if (a == "--record")
            err = value(o.record);
        else if (a == "--scene-file")
            err = value(o.sceneFile);
        else if (a == "--data-dir")
            err = value(o.dataDir);
        else if (a == "--assets")
            err = value(o.assetsDir);
        else if (a == "--script") {
            err = value(o.script);
            // The overload with an error code does not throw: a path that cannot be examined
            // counts as no regular file and gives the message below.
            std::error_code ec;
            if (!err && !std::filesystem::is_regular_file(o.script, ec))
                err = "--script needs a script file, got " + eng::quotedText(o.script) +
                      " (missing, a folder or not a regular file)";
        } else if (a == "--frame-times")
            o.frameTimes = true;
        else if (a == "--seed") {
            std::string v;
            err = value(v);
            if (!err && !toSeed(v, o.seed))
                err = "--seed needs a whole number from 0 to 18446744073709551615, got " + eng::quotedText(v);
            o.seedGiven = true;
        } else if (a == "--fps") {
            std::string v;
            err = value(v);
            if (!err && !toDouble(v, o.fps, 1, 1000))
                err = "--fps needs a number from 1 to 1000, got " + eng::quotedText(v);
            o.fpsGiven = true;
        } else if (a == "--screenshot-after") {
            err = need(i, a, 2);
            if (!err) {
                double s = 0;
                if (!toDouble(args[i + 1], s, 0, 3600))
                    err = "--screenshot-after needs SECONDS (from 0 to 3600) FILE, got " + eng::quotedText(args[i + 1]);
                else if (args[i + 2].empty())
                    err = "--screenshot-after needs a FILE that is not empty";
                // Stored even when a check above failed; the error return at the end of the loop
                // body then drops the whole AppOptions.
                o.screenshotAfter = s;
                o.screenshotFile = args[i + 2];
                i += 2;
            }
        } else if (a == "--bench") {
            std::string v;
            err = value(v);
            double s = 0;
            if (!err && (!toDouble(v, s, 0, 3600) || s <= 0))
                err = "--bench needs a number of seconds above 0 and at most 3600, got " + eng::quotedText(v);
            o.bench = s;
        } else
            err = "unknown option " + eng::quotedText(a);
        if (err) return {std::nullopt, *err};
    }
    return {o, {}};
}

}  // namespace app
