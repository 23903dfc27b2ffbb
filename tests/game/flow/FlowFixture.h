// A headless game for the flow tests: the real managers, loaders and menu, taps on named
// objects, and clocks for how long a scene change takes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/ConfirmWindowManager.h"
#include "support/TestEngine.h"

namespace flowtest {

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = std::make_unique<test::TestEngine>(
            test::TestEngineOptions{.withPresentation = true, .withPhysics = true, .fps = fps});
    }
    /// Frames a second of the engine the next SetUp makes.
    double fps = 60;

    /// An empty room that brings the managers, so the record can be set before a loader opens.
    void startWithManagers() {
        t->openScene("FlowStart", R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"prefab": "Managers"}]})");
        t->frames(1);
    }
    /// Opens a catalogued scene at once and runs its first frame.
    void open(const std::string& scene) {
        ASSERT_TRUE(t->engine().scenes().loadNow(scene)) << scene;
        t->frames(1);
    }
    /// Loads `scene` the way the game does; it replaces the open one at the end of this frame.
    void go(const std::string& scene) {
        t->engine().scenes().loadScene(scene);
        t->frames(1);
    }
    /// A small scene under `name`, so a loader has a target that exists.
    void addTarget(const std::string& name) { t->addScene(name, R"({"objects": [{"name": "Arrived"}]})"); }

    const std::string& scene() const { return t->engine().scenes().activeSceneName(); }
    /// Seconds of frames until `name` is the open scene; -1 when `limit` passes first.
    double secondsUntilScene(const std::string& name, double limit) {
        const double start = t->clock().realTime();
        while (scene() != name) {
            if (t->clock().realTime() - start > limit + 1e-9) return -1;
            t->frames(1);
        }
        return t->clock().realTime() - start;
    }

    eng::SceneObject* obj(const std::string& pathOrName) {
        if (auto* o = t->world().findPath(pathOrName)) return o;
        return t->world().find(pathOrName);
    }
    /// Where a widget or object shows on screen, as the script runner finds it.
    std::optional<eng::Vec2> screenPoint(const std::string& name) {
        eng::SceneObject* o = obj(name);
        if (!o) return std::nullopt;
        for (auto& m : t->engine().modules())
            if (auto p = m->screenPointOf(*o)) return p;
        return std::nullopt;
    }
    /// Taps the middle of a widget or object as a finger would.
    void tapObject(const std::string& name) {
        auto p = screenPoint(name);
        ASSERT_TRUE(p) << name << " is not on screen";
        t->tap(p->x, p->y);
    }

    game::GameManager& gm() { return *game::GameManager::instance; }
    game::ConfirmWindowManager& window() { return *game::ConfirmWindowManager::instance; }
    int stored(const std::string& key) { return t->engine().store().get(key, -999); }
    bool hasKey(const std::string& key) { return t->engine().store().has(key); }

    std::unique_ptr<test::TestEngine> t;
};

}  // namespace flowtest
