// A headless engine for tests: fresh temporary data directory, the real assets, fixed
// frame time, every component type registered, the layers and the scene catalogue read.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace test {

inline std::string freshTempDir(const std::string& tag) {
    namespace fs = std::filesystem;
    static int counter = 0;
    fs::path p = fs::temp_directory_path() /
                 ("wayhome-test-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

struct TestEngineOptions {
    bool withPresentation = false;  ///< install the (headless) presentation layer
    bool withPhysics = false;
    uint64_t seed = 1;
    double fps = 60;
};

class TestEngine {
public:
    explicit TestEngine(TestEngineOptions o = {});
    ~TestEngine();

    eng::Engine& engine() { return *engine_; }
    eng::World& world() { return engine_->world(); }
    eng::Input& input() { return engine_->input(); }
    eng::Clock& clock() { return engine_->clock(); }
    const std::string& dataDir() const { return dataDir_; }

    /// Runs `n` frames at the fixed frame time.
    void frames(int n = 1);
    /// Runs frames until `seconds` of real (frame) time have passed.
    void seconds(double seconds);
    /// Writes `json` as a scene file named `name`, adds it to the catalogue.
    void addScene(const std::string& name, const std::string& json);
    /// addScene + load it at once.
    void openScene(const std::string& name, const std::string& json);
    /// Tap at a screen point: press for one frame, release the next.
    void tap(float x, float y);

private:
    std::string dataDir_;
    double dt_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace test
