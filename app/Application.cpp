#include "app/Application.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/ScriptRunner.h"
#include "app/SessionRecorder.h"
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
#include "engine/render/PixelBlockPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "game/GameComponents.h"

namespace app {
namespace fs = std::filesystem;
namespace {
std::string number(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}
}  // namespace

Application::Application(AppOptions options)
    : options_(std::move(options)), startCounter_(SDL_GetPerformanceCounter()) {
    if (options_.frameTimes || options_.bench) report_ = std::make_unique<FrameReport>();
}
Application::~Application() {
    if (recorder_) recorder_->finish();
    if (engine_) engine_->shutdown();
    engine_.reset();
    std::error_code ec;
    if (!scratchDir_.empty()) fs::remove_all(scratchDir_, ec);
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

std::string Application::readScript(ScriptOpening& opening) {
    if (ScriptResult r = ScriptRunner::readFile(options_.script, scriptText_); r.exitCode != 0) return r.message;
    if (ScriptResult r = ScriptRunner::readOpening(options_.script, scriptText_, opening); r.exitCode != 0)
        return r.message;
    // A recorded session says where it began; a command line that says otherwise would not
    // replay it.
    auto clash = [&](const char* option, const std::string& given, const std::string& script) {
        return std::string(option) + " " + eng::shortText(given) + " differs from the script's start line (" +
               eng::shortText(script) + ")";
    };
    if (opening.scene) {
        if (options_.sceneGiven && options_.scene != *opening.scene)
            return clash("--scene", options_.scene, *opening.scene);
        if (!options_.sceneFile.empty() && fs::path(options_.sceneFile).stem().string() != *opening.scene)
            return clash("--scene-file", options_.sceneFile, *opening.scene);
        options_.scene = *opening.scene;
    }
    if (opening.seed) {
        if (options_.seedGiven && options_.seed != *opening.seed)
            return clash("--seed", std::to_string(options_.seed), std::to_string(*opening.seed));
        options_.seed = *opening.seed;
        options_.seedGiven = true;
    }
    if (opening.fps) {
        if (options_.fpsGiven && options_.fps != *opening.fps)
            return clash("--fps", number(options_.fps), number(*opening.fps));
        options_.fps = *opening.fps;
    }
    if (opening.setsStore && options_.dataDir.empty()) {
        // A replay never overwrites the player's own record.
        std::string folder = (fs::temp_directory_path() / "wayhome-replay-XXXXXX").string();
        if (!::mkdtemp(folder.data()))
            return "cannot make a scratch folder for the replay in " + fs::temp_directory_path().string();
        options_.dataDir = scratchDir_ = folder;
        eng::Log::info("the script brings its own settings store: playing in the scratch folder " + folder);
    }
    return {};
}

std::string Application::prepareScript(const ScriptOpening& opening) {
    if (opening.setsStore) {
        engine_->store().removeAll();
        for (const auto& [key, value] : opening.store) engine_->store().set(key, value);
    }
    runner_ = std::make_unique<ScriptRunner>(*engine_, [this] { frame(); });
    if (ScriptResult r = runner_->parse(options_.script, scriptText_); r.exitCode != 0) return r.message;
    engine_->setScriptedFocus(true);
    return {};
}

std::string Application::startRecording(const std::string& firstScene) {
    SessionStart start;
    start.scene = firstScene;
    start.seed = seed_;
    start.fps = options_.fps;
    start.store = engine_->store().values();
    start.how = !options_.script.empty() ? (options_.headless ? "a script, headless" : "a script in a window")
                                         : (options_.headless ? "headless" : "played in a window");
    auto recorder = std::make_unique<SessionRecorder>(*engine_, options_.record, start);
    if (!recorder->ok()) {
        startFailureCode_ = 1;
        return recorder->error();
    }
    recorder_ = recorder.get();
    engine_->addModule(std::move(recorder));  // last: it sees what the window read
    if (runner_) runner_->setNoteHook([this](const std::string& line) { recorder_->note(line); });
    return {};
}

std::string Application::start() {
    registerAllComponents();
    ScriptOpening opening;
    if (!options_.script.empty())
        if (std::string err = readScript(opening); !err.empty()) return err;
    fixedFrames_ = options_.headless || !options_.record.empty();
    fixedFrameTime_ = 1.0 / options_.fps;
    eng::EngineOptions eo;
    eo.assetsDir = options_.assetsDir.empty() ? WH_DEFAULT_ASSETS_DIR : options_.assetsDir;
    eo.generatedDir = WH_DEFAULT_GENERATED_DIR;
    eo.dataDir = options_.dataDir;
    eo.headless = options_.headless;
    eo.windowed = options_.windowed;
    eo.seed = options_.seed;
    eo.fixedFrameTime = fixedFrameTime_;
    if (!fs::is_directory(eo.assetsDir)) return "no assets folder at " + eo.assetsDir + " (use --assets DIR)";
    engine_ = std::make_unique<eng::Engine>(eo);
    seed_ = options_.seed;
    if (!options_.seedGiven && !options_.headless) {
        seed_ = static_cast<uint64_t>(SDL_GetPerformanceCounter());
        eng::Random::seed(seed_);
    }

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
    if (!options_.script.empty())
        if (std::string err = prepareScript(opening); !err.empty()) return err;

    std::string first = options_.scene;
    if (!options_.sceneFile.empty()) {
        first = fs::path(options_.sceneFile).stem().string();
        engine_->scenes().addScene(first, fs::absolute(options_.sceneFile).string());
    }
    if (!options_.record.empty())
        if (std::string err = startRecording(first); !err.empty()) return err;
    if (!engine_->scenes().loadNow(first))
        return "could not open the scene \"" + eng::shortText(first) + "\" (see the log above)";
    // The first frame shows the first scene whole: its pictures are made before it, while
    // the window is still black, rather than in it.
    if (auto* render = engine_->module<eng::RenderModule>()) render->finishShownPictures();
    return {};
}

void Application::frame() {
    double dt = fixedFrameTime_;
    if (!fixedFrames_) {
        auto seconds = [] {
            return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
        };
        double now = seconds();
        // A window shows at most 60 frames a second (benchmarks excepted). The game's waits
        // and glides are tuned at 60: where the display does not hold frames back (a software
        // renderer, a 120 Hz screen) a faster loop would slow what steps one frame's time per
        // look, like the child's glide onto a stone, until the sliding stones leave without her.
        if (!options_.bench && lastCounter_ >= 0 && now - lastCounter_ < kShortestFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((kShortestFrameSeconds - (now - lastCounter_)) * 1000.0));
            while ((now = seconds()) - lastCounter_ < kShortestFrameSeconds) {
            }
        }
        dt = lastCounter_ < 0 ? 1.0 / 60.0 : now - lastCounter_;
        lastCounter_ = now;
    }
    const uint64_t t0 = SDL_GetPerformanceCounter();
    engine_->runFrame(dt);
    if (report_) measure(t0, SDL_GetPerformanceCounter());
    // Back in front, the first frame takes a usual frame time, not the time away.
    if (!engine_->inFront()) lastCounter_ = -1;
}

void Application::pacedFrame() {
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (pacedLast_ < 0 || !engine_->inFront()) {
        pacedLast_ = now;
        pacedOwed_ = fixedFrameTime_;
    }
    pacedOwed_ += now - pacedLast_;
    pacedLast_ = now;
    if (pacedOwed_ < fixedFrameTime_) {
        SDL_Delay(static_cast<Uint32>((fixedFrameTime_ - pacedOwed_) * 1000));
        return;
    }
    // A long stall (a dragged window) is not caught up: the game slows down instead.
    constexpr int kMaxCatchUp = 4;
    const int due = std::min(kMaxCatchUp, static_cast<int>(pacedOwed_ / fixedFrameTime_));
    pacedOwed_ = std::min(pacedOwed_ - due * fixedFrameTime_, fixedFrameTime_);
    for (int i = 0; i < due && !engine_->quitRequested(); ++i) {
        engine_->setRenderEnabled(i == due - 1);
        frame();
    }
    engine_->setRenderEnabled(true);
}

void Application::measure(uint64_t begin, uint64_t end) {
    const double perSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    auto* render = engine_->module<eng::RenderModule>();
    const double drawn = render && engine_->renderEnabled() ? render->pixelsFilledLastFrame() / (1920.0 * 1080.0) : 0;
    const double ms = 1000.0 * static_cast<double>(end - begin) / perSecond;
    report_->add(ms, drawn);
    if (report_->frames() == 1) report_->setFirstFrameShown(static_cast<double>(end - startCounter_) / perSecond);
    // A frame that took two frames' time at 60 Hz is named, with the picture work it did.
    if (ms > 2000.0 / 60.0 && render && render->textures()) {
        const eng::TextureCache::FrameWork& w = render->textures()->frameWork();
        std::printf(
            "slow frame %zu (scene %s): %.1f ms; %d textures made (%.1f M pixels), %d pictures made on the spot\n",
            report_->frames() - 1, engine_->scenes().activeSceneName().c_str(), ms, w.texturesMade,
            static_cast<double>(w.pixelsMade) / 1e6, w.madeOnTheSpot);
    }
}

void Application::printReport() const {
    if (!report_) return;
    std::printf("frames: scene %s, %s (%s)\n", engine_->scenes().activeSceneName().c_str(), report_->summary().c_str(),
                options_.headless ? "headless, drawing every frame" : "window");
}

int Application::runScript() {
    ScriptResult r = runner_->run();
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
    if (recorder_) recorder_->finish();
    printReport();
    return code;
}

int Application::runLoop() {
    if (options_.bench) engine_->setRenderEnabled(true);
    if (!options_.script.empty()) return runScript();
    if (options_.bench) return runBench();
    const bool shotWanted = options_.screenshotAfter.has_value();
    const bool paced = !options_.record.empty() && !options_.headless;
    while (!engine_->quitRequested()) {
        if (paced)
            pacedFrame();
        else
            frame();
        // Away, a window only waits for the game to come back.
        if (!options_.headless && !engine_->inFront()) SDL_Delay(30);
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
#ifdef __GLIBC__
    // Pixels of pictures (megabytes each) are made on worker threads and freed on the main
    // one. glibc raises its threshold for mapping blocks with every large block freed and
    // then keeps such blocks in its heaps once freed, where they stay resident: a fixed
    // threshold gives every large block back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Freed pixels (a texture let go, decoded pixels turned into a texture) are kept for the
    // next picture, up to two full-screen pictures, instead of being mapped anew.
    eng::PixelBlockPool::installForSdl(16u << 20);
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
