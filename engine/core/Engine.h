// The engine: one object that owns the clock, input, the world of scene objects, the
// sequences, the scenes and the settings store, and runs the frame.
//
// FRAME ORDER (Engine::runFrame, one frame):
//   1. Read input for this frame (platform events or scripted touches); UI presses.
//   2. Physics: as many fixed steps of 0.02 s as the accumulated game time allows; each
//      runs all physics ticks (frame time = the fixed step inside them), then steps the
//      physics world, then delivers contacts and triggers. None while the clock scale is 0.
//   3. Object touches for presses that began this frame and that no UI widget caught.
//   4. "Before the first frame" for every live component that has not had it yet.
//   5. Frame ticks, in hierarchy order.
//   6. Sequences whose wait is over resume, in the order they were started.
//   7. Late ticks, in hierarchy order; then animation and audio bookkeeping.
//   8. Deferred destroys; then a pending scene load replaces the scene; the settings store
//      is written if it changed.
//   9. Render (skipped headless unless a screenshot is asked for).
//
// While the game is not in front (focus lost, minimised, sent to the background) a frame
// only reads the platform's events and draws: steps 1 to 8 do not run and the clock stands,
// so a fade, a countdown or a sentence being typed resumes exactly where it stood.
//
// Hooks see a snapshot of the live components taken when their step begins: objects made
// during a step join in the next one that applies; objects switched off stop at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Sequence.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/World.h"

namespace eng {

class SceneManager;

struct EngineOptions {
    std::string dataDir;       ///< settings store directory ("" = the default one)
    std::string assetsDir;     ///< the assets/ folder
    std::string generatedDir;  ///< generated assets (sounds) from the build
    bool headless = false;
    bool windowed = false;
    uint64_t seed = 1;
    double fixedFrameTime = 1.0 / 60.0;  ///< headless real frame time
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;

    /// The running engine. There is one at a time.
    static Engine& current();
    static bool exists();

    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    World& world() { return world_; }
    SequenceScheduler& sequences() { return sequences_; }
    SceneManager& scenes() { return *scenes_; }
    SettingsStore& store() { return *store_; }
    Screen& screen() { return screen_; }
    const EngineOptions& options() const { return options_; }

    /// Adds a layer with a part in the frame (window/render/UI/audio, physics).
    void addModule(std::unique_ptr<EngineModule> module);
    template <class T>
    T* module() const {
        for (auto& m : modules_)
            if (auto p = dynamic_cast<T*>(m.get())) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

    /// Runs one frame with the given real frame time (seconds).
    void runFrame(double realDelta);
    /// Whether step 9 draws this frame (headless: only when a screenshot is asked for).
    void setRenderEnabled(bool on) { renderEnabled_ = on; }
    bool renderEnabled() const { return renderEnabled_; }
    /// The game asked to quit, or the window was closed.
    bool quitRequested() const;
    void requestQuit() { quit_ = true; }

    /// The game is in front: focused, not minimised, not sent to the background.
    bool inFront() const { return inFront_; }
    /// Puts the game in front or away (a script's focus-gained / focus-lost). Going away
    /// writes the settings store and pauses every module (the sound); coming back resumes.
    void setInFront(bool on, const std::string& why);
    /// What the window system says; ignored (and logged) while a script decides.
    void platformInFront(bool on, const std::string& why);
    /// A script plays the game: only its focus-lost / focus-gained move the game away.
    void setScriptedFocus(bool on) { scriptedFocus_ = on; }

    /// Writes everything the player has to disk (at exit).
    void shutdown();

private:
    void physicsPhase();
    void objectTouchPhase();
    void startPhase();

    EngineOptions options_;
    Clock clock_;
    Input input_;
    SequenceScheduler sequences_;
    World world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<SettingsStore> store_;
    Screen screen_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    bool renderEnabled_ = true;
    bool inFront_ = true;
    bool scriptedFocus_ = false;
    bool quit_ = false;
    bool shutDown_ = false;
};

/// Shorthands for game code.
inline Engine& engine() { return Engine::current(); }
inline float frameTime() { return Engine::current().clock().frameTime(); }

}  // namespace eng
