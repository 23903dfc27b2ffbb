// Puts the game together: the engine with its layers, the game's components, the scene
// catalogue, the first scene, and the loop (window, headless, script, benchmark).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/FrameReport.h"

namespace eng {
class Engine;
}

namespace app {

class ScriptRunner;
class SessionRecorder;
struct ScriptOpening;

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();

    /// Builds everything and opens the first scene; "" or what went wrong.
    std::string start();
    /// The exit code for a failed start(): 2 when the command line or the files it names are
    /// wrong (an unknown scene, a broken scene file, no assets), 1 when the platform failed
    /// (no window).
    int startFailureCode() const { return startFailureCode_; }
    /// Runs until the window closes, the script ends or the game quits; the exit code.
    int run();
    /// One frame: fixed real frame time headless, measured time in a window.
    void frame();
    eng::Engine& engine() { return *engine_; }

    /// Registers every component type of the engine and the game (once per process).
    static void registerAllComponents();
    /// Lets the layers that do not know each other work together: object touches pick the
    /// collider drawn on top, by the renderer's sorting layers and orders.
    static void connectLayers(eng::Engine& engine);

private:
    /// Reads the script and takes its opening (start scene, seed, frame rate, store); "" or
    /// what is wrong.
    std::string readScript(ScriptOpening& opening);
    /// Fills the store the script starts with, makes the runner and parses the script.
    std::string prepareScript(const ScriptOpening& opening);
    std::string startRecording(const std::string& firstScene);
    /// A window that records: game frames at the fixed frame time, as many as real time
    /// allows (only the last of a catch-up drawn), a short sleep when none is due.
    void pacedFrame();
    int runLoop();
    int runScript();
    int runBench();
    /// Adds the frame that ran between the two performance counter readings to the report.
    void measure(uint64_t begin, uint64_t end);
    void printReport() const;
    AppOptions options_;
    std::unique_ptr<eng::Engine> engine_;
    double lastCounter_ = -1;
    static constexpr double kShortestFrameSeconds = 1.0 / 60.0;
    uint64_t startCounter_;
    std::unique_ptr<FrameReport> report_;  ///< with --bench or --frame-times
    int startFailureCode_ = 2;
    uint64_t seed_ = 1;         ///< the random source's seed this run
    bool fixedFrames_ = false;  ///< every frame takes the fixed frame time (headless, recording)
    double fixedFrameTime_ = 1.0 / 60;
    std::string scriptText_;
    std::unique_ptr<ScriptRunner> runner_;
    SessionRecorder* recorder_ = nullptr;  ///< owned by the engine, with --record
    double pacedLast_ = -1, pacedOwed_ = 0;
    std::string scratchDir_;  ///< a replay's own data folder, removed at the end
};

/// The whole program: parses the command line, runs, returns the exit code.
int runMain(int argc, char** argv);

}  // namespace app
