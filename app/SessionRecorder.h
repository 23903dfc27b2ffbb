// Writes a session as a script that replays it (--record FILE): the scene, seed, frame rate
// and settings store it started from, then every touch and key with the frames between
// them, and at the end what the session came to (scene, store, sounds) as expectations, so
// that the replay checks itself. Frames of a recorded session take the fixed frame time, in
// a window too, so the replay's frames are the session's frames.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Input.h"

namespace eng {
class Engine;
}

namespace app {

/// Where a recorded session began.
struct SessionStart {
    std::string scene;
    uint64_t seed = 1;
    double fps = 60;
    std::map<std::string, int> store;  ///< the whole settings store before the first scene
    std::string how;                   ///< "window" or "headless script", for the header
};

/// An engine layer that sees every frame's input before the frame takes it. Added last, so
/// that the window has read its events into the input first.
class SessionRecorder : public eng::EngineModule {
public:
    /// Opens `path` and writes the header; ok() tells whether it could.
    SessionRecorder(eng::Engine& engine, std::string path, const SessionStart& start);
    ~SessionRecorder() override;
    const char* moduleName() const override { return "recorder"; }
    bool ok() const { return file_ != nullptr; }
    const std::string& error() const { return error_; }

    void pollEvents() override;
    /// A script line that changes the game other than by input ("set-store K 3").
    void note(const std::string& line);
    /// Writes the frames still counted and the expectations of the end; closes the file.
    /// Call it while the engine is whole (the owner does, before the engine goes).
    void finish();

    /// The script lines for one frame's events, moves while no finger is down left out
    /// (nothing reads them) and moves within a frame folded into their last.
    static std::vector<std::string> linesFor(const std::vector<eng::Input::Event>& events, bool& held,
                                             eng::Vec2& pointer);

private:
    /// Writes focus-lost / focus-gained when the game went away or came back.
    void syncFocus();
    void emit(const std::string& line);
    void flushFrames();
    void writeOut(size_t keep);

    eng::Engine& engine_;
    std::string path_;
    std::string error_;
    std::FILE* file_ = nullptr;
    std::deque<std::string> tail_;     ///< the last lines, held back to fold taps and keys
    int64_t frames_ = 0;               ///< frames run since the last line
    int64_t owed_ = 0;                 ///< frames a folded tap or key already runs
    std::set<std::string> startKeys_;  ///< the store's keys at the start
    bool held_ = false;
    eng::Vec2 pointer_{};
    bool inFront_ = true;
    bool finished_ = false;
};

}  // namespace app
