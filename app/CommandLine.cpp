#include "app/CommandLine.h"

#include <cstdlib>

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
           "  --seed N                seed of the random source (default 1)\n"
           "  --fps N                 headless frames per second of real time (default 60)\n"
           "  --script FILE           play the script FILE, then quit (exit 0 passed, 1 failed, 2 bad script)\n"
           "  --screenshot-after S F  write a PNG of the screen to F after S seconds, then quit\n"
           "  --bench SECONDS         run that long drawing every frame (also headless), then report frame times\n"
           "  --frame-times           at the end, report frame times and the area drawn per frame (with --script "
           "too)\n";
}

namespace {
bool toDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}
}  // namespace

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    AppOptions o;
    auto need = [&](size_t& i, const std::string& flag, int n) -> std::optional<std::string> {
        if (i + static_cast<size_t>(n) >= args.size()) return flag + " needs " + (n == 1 ? "a value" : "two values");
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& dst) -> std::optional<std::string> {
            if (auto e = need(i, a, 1)) return e;
            dst = args[++i];
            return std::nullopt;
        };
        std::optional<std::string> err;
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--windowed")
            o.windowed = true;
        else if (a == "--scene")
            err = value(o.scene);
        else if (a == "--scene-file")
            err = value(o.sceneFile);
        else if (a == "--data-dir")
            err = value(o.dataDir);
        else if (a == "--assets")
            err = value(o.assetsDir);
        else if (a == "--script")
            err = value(o.script);
        else if (a == "--frame-times")
            o.frameTimes = true;
        else if (a == "--seed") {
            std::string v;
            err = value(v);
            char* end = nullptr;
            if (!err) {
                o.seed = std::strtoull(v.c_str(), &end, 10);
                if (v.empty() || *end) err = "--seed needs a whole number, got \"" + v + "\"";
                o.seedGiven = true;
            }
        } else if (a == "--fps") {
            std::string v;
            err = value(v);
            if (!err && (!toDouble(v, o.fps) || o.fps < 1 || o.fps > 1000))
                err = "--fps needs a number from 1 to 1000, got \"" + v + "\"";
        } else if (a == "--screenshot-after") {
            err = need(i, a, 2);
            if (!err) {
                double s = 0;
                if (!toDouble(args[i + 1], s) || s < 0) err = "--screenshot-after needs SECONDS FILE";
                o.screenshotAfter = s;
                o.screenshotFile = args[i + 2];
                i += 2;
            }
        } else if (a == "--bench") {
            std::string v;
            err = value(v);
            double s = 0;
            if (!err && (!toDouble(v, s) || s <= 0)) err = "--bench needs a number of seconds";
            o.bench = s;
        } else
            err = "unknown option \"" + a + "\"";
        if (err) return {std::nullopt, *err};
    }
    return {o, {}};
}

}  // namespace app
