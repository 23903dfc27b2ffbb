// The executable's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool help = false;
    bool headless = false;
    bool windowed = false;
    std::string scene = "MainScene";
    bool sceneGiven = false;
    std::string sceneFile;  ///< a scene file outside the catalogue, started under its file name
    std::string dataDir;
    std::string assetsDir;
    std::string script;
    uint64_t seed = 1;
    bool seedGiven = false;
    double fps = 60;
    bool fpsGiven = false;
    std::string record;  ///< --record FILE: write the session as a script that replays it
    std::optional<double> screenshotAfter;
    std::string screenshotFile;
    std::optional<double> bench;  ///< --bench SECONDS: draw every frame for that long, then report
    bool frameTimes = false;      ///< --frame-times: report frame times and drawn area at the end
};

struct ParseResult {
    std::optional<AppOptions> options;
    std::string error;  ///< set when the command line is wrong
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
