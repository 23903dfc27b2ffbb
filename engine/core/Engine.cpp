#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/HookCaller.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace eng {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), sequences_(clock_), world_(*this), scenes_(std::make_unique<SceneManager>(*this)) {
    if (gCurrent) throw std::logic_error("only one engine may run at a time");
    gCurrent = this;
    Random::seed(options_.seed);
    store_ = std::make_unique<SettingsStore>(options_.dataDir.empty() ? SettingsStore::defaultDirectory()
                                                                      : options_.dataDir);
}

Engine::~Engine() {
    shutdown();
    sequences_.clear();
    world_.clearAll();
    modules_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

void Engine::addModule(std::unique_ptr<EngineModule> module) { modules_.push_back(std::move(module)); }

bool Engine::quitRequested() const {
    if (quit_) return true;
    for (auto& m : modules_)
        if (m->quitRequested()) return true;
    return false;
}

void Engine::shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (store_) store_->flush();
}

void Engine::setInFront(bool on, const std::string& why) {
    if (on == inFront_) return;
    inFront_ = on;
    Log::info(on ? "resumed: the game is in front again (" + why + ")"
                 : "paused: the game is not in front (" + why + ")");
    if (!on) store_->flush();
    if (on) input_.liftHeldTouch();
    for (auto& m : modules_) m->inFrontChanged(on);
}

void Engine::platformInFront(bool on, const std::string& why) {
    if (!scriptedFocus_) {
        setInFront(on, why);
        return;
    }
    if (on != inFront_) Log::info("the window system's " + why + " is left to the script");
}

// The whole frame, in the order every component relies on (see the header).
void Engine::runFrame(double realDelta) {
    // 1. Input (the platform's events first: they may say the game went away).
    for (auto& m : modules_) m->pollEvents();
    if (!inFront_) {
        clock_.passAway(realDelta);
        input_.discardPending();
        if (renderEnabled_)
            for (auto& m : modules_) m->render();
        return;
    }
    clock_.beginFrame(realDelta);
    input_.beginFrame();
    for (auto& m : modules_) m->processInput();

    // 2. Physics.
    physicsPhase();

    // 3. Object touches.
    objectTouchPhase();

    // 4. Before the first frame.
    startPhase();

    // 5. Frame ticks.
    for (auto& c : world_.liveComponents())
        if (c->isActiveAndEnabled() && HookCaller::started(*c)) HookCaller::frameTick(*c);

    // 6. Sequences.
    sequences_.resumeReady();

    // 7. Late ticks.
    for (auto& c : world_.liveComponents())
        if (c->isActiveAndEnabled() && HookCaller::started(*c)) HookCaller::lateTick(*c);
    for (auto& m : modules_) m->afterLateTick();

    // 8. Destroys, scene change, settings.
    world_.flushDestroys();
    scenes_->endOfFrame();
    // A new scene's objects may remove themselves on creation (later copies of persistent
    // managers): gone before the scene is first drawn.
    world_.flushDestroys();
    store_->flush();

    // 9. Render.
    if (renderEnabled_)
        for (auto& m : modules_) m->render();
}

void Engine::physicsPhase() {
    const int steps = clock_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        clock_.setInPhysics(true);
        for (auto& c : world_.liveComponents())
            if (c->isActiveAndEnabled() && HookCaller::started(*c)) HookCaller::physicsTick(*c);
        for (auto& m : modules_) m->physicsStep(clock_.fixedStep());
        for (auto& m : modules_) m->deliverContacts();
        clock_.setInPhysics(false);
    }
}

void Engine::objectTouchPhase() {
    if (!input_.mouseButtonDown(0)) return;
    const Vec2 p = input_.pointerPosition();
    if (input_.isOverWidget(p)) return;
    for (auto& m : modules_) {
        SceneObject* hit = m->pickObject(p);
        if (!hit) continue;
        auto keep = hit->shared_from_this();
        auto comps = hit->components();
        for (auto& c : comps)
            if (c->isActiveAndEnabled()) HookCaller::onObjectTouch(*c);
        return;
    }
}

void Engine::startPhase() {
    // Components that become live during these calls get theirs in this pass too.
    for (int round = 0; round < 8; ++round) {
        bool any = false;
        for (auto& c : world_.liveComponents()) {
            if (!c->isActiveAndEnabled() || HookCaller::started(*c)) continue;
            HookCaller::started(*c) = true;
            HookCaller::beforeFirstFrame(*c);
            any = true;
        }
        if (!any) break;
    }
}

}  // namespace eng
