/*
 * Drives a headless engine in fixed steps of dt_, so tests advance frame by frame. Scenes given as
 * JSON text become files in a private data directory, then load by name through the scene
 * catalogue.
 */
#include "support/TestEngine.h"

#include <unistd.h>

#include "engine/physics/Physics.h"
#include "engine/present/Presentation.h"

namespace test {

TestEngine::TestEngine(TestEngineOptions o) : dataDir_(freshTempDir("data")), dt_(1.0 / o.fps) {
    app::Application::registerAllComponents();
    // Setting WH_TEST_LOG to any value, even an empty one, turns the echo on.
    eng::Log::setEcho(std::getenv("WH_TEST_LOG") != nullptr);
    eng::Log::clear();
    eng::EngineOptions eo;
    eo.dataDir = dataDir_;
    eo.assetsDir = WH_DEFAULT_ASSETS_DIR;
    eo.generatedDir = WH_DEFAULT_GENERATED_DIR;
    eo.headless = true;
    eo.seed = o.seed;
    eo.fixedFrameTime = dt_;
    engine_ = std::make_unique<eng::Engine>(eo);
    eng::Layers::load(std::string(WH_DEFAULT_ASSETS_DIR) + "/project/layers.json");
    engine_->scenes().loadCatalogue(std::string(WH_DEFAULT_ASSETS_DIR) + "/scenes/catalogue.json");
    if (o.withPhysics) eng::installPhysics(*engine_);
    if (o.withPresentation) {
        eng::PresentationOptions po;
        po.headless = true;
        eng::installPresentation(*engine_, po);
    }
    app::Application::connectLayers(*engine_);
    engine_->setRenderEnabled(false);
}

TestEngine::~TestEngine() {
    // The engine must go before its data directory; as a member it would otherwise outlive this
    // body.
    engine_.reset();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

void TestEngine::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->runFrame(dt_);
}

void TestEngine::seconds(double s) {
    // Part frames round up: at 60 fps, 0.02 s runs two frames. The 1e-9 slack stops rounding error
    // from adding another.
    const double end = engine_->clock().realTime() + s;
    while (engine_->clock().realTime() + 1e-9 < end) engine_->runFrame(dt_);
}

void TestEngine::addScene(const std::string& name, const std::string& json) {
    const std::string path = dataDir_ + "/" + name + ".json";
    // The temporary stream closes with this statement, so the file is complete before anything
    // loads it.
    std::ofstream(path) << json;
    engine_->scenes().addScene(name, path);
}

void TestEngine::openScene(const std::string& name, const std::string& json) {
    addScene(name, json);
    engine_->scenes().loadNow(name);
}

void TestEngine::tap(float x, float y) {
    engine_->input().press({x, y});
    frames(1);
    engine_->input().release();
    frames(1);
}

}  // namespace test
