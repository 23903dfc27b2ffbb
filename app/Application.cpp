#include "app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Text.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/present/Presentation.h"
#include "engine/present/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameComponents.h"

namespace app {
namespace fs = std::filesystem;

Application::Application(AppOptions options)
    : options_(std::move(options)), startCounter_(SDL_GetPerformanceCounter()) {
    if (options_.frameTimes || options_.bench) report_ = std::make_unique<FrameReport>();
}
Application::~Application() {
    if (engine_) engine_->shutdown();
}

void Application::registerAllComponents() {
    eng::registerPresentationComponents();
    eng::registerPhysicsComponents();
    game::registerGameComponents();
}

void Application::connectLayers(eng::Engine& engine) {
    if (auto* physics = engine.module<eng::PhysicsModule>())
        physics->setDrawOrder([](const eng::SceneObject& o) {
            auto* s = o.getComponent<eng::SpriteRenderer>();
            return s ? s->sortingLayerIndex() * 65536.0 + s->sortingOrder() : 0.0;
        });
}

std::string Application::start() {
    registerAllComponents();
    eng::EngineOptions eo;
    eo.assetsDir = options_.assetsDir.empty() ? WH_DEFAULT_ASSETS_DIR : options_.assetsDir;
    eo.generatedDir = WH_DEFAULT_GENERATED_DIR;
    eo.dataDir = options_.dataDir;
    eo.headless = options_.headless;
    eo.windowed = options_.windowed;
    eo.seed = options_.seed;
    eo.fixedFrameTime = 1.0 / options_.fps;
    if (!fs::is_directory(eo.assetsDir)) return "no assets folder at " + eo.assetsDir + " (use --assets DIR)";
    engine_ = std::make_unique<eng::Engine>(eo);
    if (!options_.seedGiven && !options_.headless)
        eng::Random::seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));

    const std::string layers = (fs::path(eo.assetsDir) / "project" / "layers.json").string();
    if (fs::exists(layers))
        if (std::string err = eng::Layers::load(layers); !err.empty()) return err;
    const std::string catalogue = (fs::path(eo.assetsDir) / "scenes" / "catalogue.json").string();
    if (std::string err = engine_->scenes().loadCatalogue(catalogue); !err.empty()) return err;

    eng::installPhysics(*engine_);
    eng::PresentationOptions po;
    po.headless = options_.headless;
    po.windowed = options_.windowed;
    if (std::string err = eng::installPresentation(*engine_, po); !err.empty()) {
        startFailureCode_ = 1;
        return err;
    }
    connectLayers(*engine_);
    engine_->setRenderEnabled(!options_.headless);

    std::string first = options_.scene;
    if (!options_.sceneFile.empty()) {
        first = fs::path(options_.sceneFile).stem().string();
        engine_->scenes().addScene(first, fs::absolute(options_.sceneFile).string());
    }
    if (!engine_->scenes().loadNow(first))
        return "could not open the scene \"" + eng::shortText(first) + "\" (see the log above)";
    return {};
}

void Application::frame() {
    double dt = engine_->options().fixedFrameTime;
    if (!options_.headless) {
        const double now =
            static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
        dt = lastCounter_ < 0 ? 1.0 / 60.0 : now - lastCounter_;
        lastCounter_ = now;
    }
    const uint64_t t0 = SDL_GetPerformanceCounter();
    engine_->runFrame(dt);
    if (report_) measure(t0, SDL_GetPerformanceCounter());
}

void Application::measure(uint64_t begin, uint64_t end) {
    const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    auto* render = engine_->module<eng::RenderModule>();
    const double drawn = render && engine_->renderEnabled() ? render->pixelsFilledLastFrame() / (1920.0 * 1080.0) : 0;
    report_->add(1000.0 * static_cast<double>(end - begin) / perSecond, drawn);
    if (report_->frames() == 1) report_->setFirstFrameShown(static_cast<double>(end - startCounter_) / perSecond);
}

void Application::printReport() const {
    if (!report_) return;
    std::printf("frames: scene %s, %s (%s)\n", engine_->scenes().activeSceneName().c_str(), report_->summary().c_str(),
                options_.headless ? "headless, drawing every frame" : "window");
}

int Application::runScript() {
    ScriptRunner runner(*engine_, [this] { frame(); });
    ScriptResult r = runner.runFile(options_.script);
    if (r.exitCode == 0)
        std::printf("script passed: %s\n", options_.script.c_str());
    else
        std::fprintf(stderr, "%s\n", r.message.c_str());
    return r.exitCode;
}

int Application::runBench() {
    const double end = engine_->clock().realTime() + *options_.bench;
    while (engine_->clock().realTime() < end && !engine_->quitRequested()) frame();
    return 0;
}

int Application::run() {
    const int code = runLoop();
    printReport();
    return code;
}

int Application::runLoop() {
    if (options_.bench) engine_->setRenderEnabled(true);
    if (!options_.script.empty()) return runScript();
    if (options_.bench) return runBench();
    const bool shotWanted = options_.screenshotAfter.has_value();
    while (!engine_->quitRequested()) {
        frame();
        if (shotWanted && engine_->clock().realTime() >= *options_.screenshotAfter) {
            bool ok = false;
            for (auto& m : engine_->modules())
                if ((ok = m->screenshot(options_.screenshotFile))) break;
            if (!ok) {
                std::fprintf(stderr, "could not write the screenshot %s\n", options_.screenshotFile.c_str());
                return 1;
            }
            return 0;
        }
        if (options_.headless && !shotWanted && engine_->clock().realTime() > 3600) break;
    }
    return 0;
}

int runMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult p = parseCommandLine(args);
    if (!p.options) {
        std::fprintf(stderr, "wayhome: %s\n%s", p.error.c_str(), usage().c_str());
        return 2;
    }
    if (p.options->help) {
        std::printf("%s", usage().c_str());
        return 0;
    }
    Application app(*p.options);
    if (std::string err = app.start(); !err.empty()) {
        std::fprintf(stderr, "wayhome: %s\n", err.c_str());
        return app.startFailureCode();
    }
    return app.run();
}

}  // namespace app
