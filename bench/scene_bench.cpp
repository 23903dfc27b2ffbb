// bench-main: the engine's cost per frame as a scene grows.
// Generated scenes of 1 000, 3 000 and 10 000 sprites, still or each bobbing under its own
// Animator, and chains of parents 10, 100 and 1 000 deep whose root moves every frame. Each
// is opened headless by the real game; "simulate" times one frame of the engine (input,
// physics, hooks, sequences, animation) without drawing, "draw" one frame drawn by SDL's
// software renderer into the off-screen frame, and "collect" only what the engine does
// before SDL fills pixels (sorting the sprites, world transforms, the user interface's
// layout).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/present/RenderModule.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/UiTree.h"

namespace {
namespace fs = std::filesystem;

struct SceneShape {
    int sprites = 0;        ///< sprites side by side at the root
    bool animated = false;  ///< each with an Animator bobbing it
    int chainDepth = 0;     ///< or: one chain of this many parents, a sprite on each, the root animated
};

// Stars a quarter of their size, so that 10 000 of them fill the frame a few times over.
std::string object(const std::string& name, float x, float y, const std::string& components,
                   const std::string& children = "", float scale = 0.25f) {
    char place[96];
    std::snprintf(place, sizeof place, "[%.3f, %.3f, 0], \"scale\": [%.3f, %.3f, 1]", x, y, scale, scale);
    std::string o = "{\"name\": \"" + name + "\", \"position\": " + place + ", \"components\": [" + components + "]";
    if (!children.empty()) o += ", \"children\": [" + children + "]";
    return o + "}";
}

std::string sprite(int order) {
    return "{\"type\": \"SpriteRenderer\", \"sprite\": \"demo_star\", \"sortingOrder\": " + std::to_string(order % 16) +
           "}";
}
const char* const kBobbing = "{\"type\": \"Animator\", \"controller\": \"demo_bobber\"}";

std::string sceneJson(const SceneShape& shape) {
    std::string objects =
        object("Main Camera", 0, 0,
               "{\"type\": \"Camera\", \"orthographicSize\": 5.4, \"backgroundColor\": [0.75, 0.9, 0.96, 1]}", "", 1);
    if (shape.chainDepth > 0) {
        // Built from the leaf up: each link a little to the right of its parent.
        std::string chain;
        for (int i = shape.chainDepth - 1; i >= 0; --i)
            chain = object("Link" + std::to_string(i), i == 0 ? -9.0f : 0.018f, i == 0 ? 0.0f : 0.003f,
                           sprite(i) + (i == 0 ? std::string(", ") + kBobbing : ""), chain, i == 0 ? 0.25f : 1.0f);
        objects += ", " + chain;
    }
    for (int i = 0; i < shape.sprites; ++i) {
        const float x = -9.0f + 18.0f * static_cast<float>(i % 100) / 99.0f;
        const float y = -5.0f + 10.0f * static_cast<float>(i / 100 % 100) / 99.0f;
        objects += ", " + object("S" + std::to_string(i), x, y,
                                 sprite(i) + (shape.animated ? std::string(", ") + kBobbing : ""));
    }
    return "{\"objects\": [" + objects + "]}";
}

/// The real game, headless, on a generated scene.
class GeneratedGame {
public:
    explicit GeneratedGame(const SceneShape& shape) {
        dir_ = fs::temp_directory_path() / ("wayhome-scene-bench-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        const fs::path file = dir_ / "Generated.json";
        std::ofstream(file) << sceneJson(shape);
        app::AppOptions o;
        o.headless = true;
        o.sceneFile = file.string();
        o.dataDir = (dir_ / "data").string();
        eng::Log::setEcho(false);
        game_ = std::make_unique<app::Application>(o);
        if (std::string err = game_->start(); !err.empty()) throw std::runtime_error(err);
        game_->engine().setRenderEnabled(false);
        for (int i = 0; i < 3; ++i) game_->frame();  // started, animators running
        render_ = game_->engine().module<eng::RenderModule>();
        if (!render_ || !render_->drawFrame()) throw std::runtime_error("cannot draw headless");
    }
    ~GeneratedGame() {
        game_.reset();
        fs::remove_all(dir_);
    }
    app::Application& game() { return *game_; }
    eng::RenderModule& render() { return *render_; }

private:
    fs::path dir_;
    std::unique_ptr<app::Application> game_;
    eng::RenderModule* render_ = nullptr;
};

SceneShape shapeOf(const benchmark::State& state) {
    SceneShape s;
    if (state.range(0) < 0)
        s.chainDepth = static_cast<int>(-state.range(0));
    else
        s.sprites = static_cast<int>(state.range(0));
    s.animated = state.range(1) != 0;
    return s;
}

void label(benchmark::State& state, const SceneShape& s) {
    state.SetLabel(s.chainDepth ? "chain of " + std::to_string(s.chainDepth)
                                : std::to_string(s.sprites) + (s.animated ? " bobbing sprites" : " still sprites"));
}

void BM_Simulate(benchmark::State& state) {
    const SceneShape shape = shapeOf(state);
    GeneratedGame g(shape);
    for (auto _ : state) g.game().frame();
    label(state, shape);
}

void BM_Collect(benchmark::State& state) {
    const SceneShape shape = shapeOf(state);
    GeneratedGame g(shape);
    eng::World& world = g.game().engine().world();
    for (auto _ : state) {
        g.game().frame();  // things move, so world transforms are worked out again
        auto items = eng::WorldRenderer::collect(world);
        float sum = 0;
        for (auto& item : items) sum += item.component->transform().position().x;
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(eng::UiTree::build(world));
    }
    label(state, shape);
}

void BM_Draw(benchmark::State& state) {
    const SceneShape shape = shapeOf(state);
    GeneratedGame g(shape);
    for (auto _ : state) {
        state.PauseTiming();
        g.game().frame();
        state.ResumeTiming();
        g.render().drawFrame();
    }
    state.counters["frames drawn"] = g.render().pixelsFilledLastFrame() / (1920.0 * 1080.0);
    label(state, shape);
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int animated : {0, 1})
        for (int n : {1000, 3000, 10000}) b->Args({n, animated});
    for (int depth : {10, 100, 1000}) b->Args({-depth, 1});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Simulate)->Apply(sizes);
BENCHMARK(BM_Collect)->Apply(sizes);
BENCHMARK(BM_Draw)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
