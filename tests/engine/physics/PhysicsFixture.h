// A headless engine with physics for the physics tests, and short ways to reach objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "support/TestEngine.h"
#include "tests/engine/physics/PhysicsTestComponents.h"

namespace phystest {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerPhysicsTestComponents();
        hits().clear();
        t = std::make_unique<test::TestEngine>(test::TestEngineOptions{.withPhysics = true});
    }
    void TearDown() override { t.reset(); }

    void open(const std::string& json) { t->openScene("PhysicsScene", json); }
    eng::SceneObject& obj(const std::string& path) {
        eng::SceneObject* o = t->world().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& comp(const std::string& path) {
        T* c = obj(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    eng::Vec3 pos(const std::string& path) { return obj(path).transform().position(); }
    /// A main camera stand-in: 100 pixels a unit, the world origin mid-screen, y up.
    void installCamera() {
        auto& screen = t->engine().screen();
        screen.screenToWorld = [](eng::Vec2 p) -> std::optional<eng::Vec3> {
            return eng::Vec3((p.x - 960) / 100, (540 - p.y) / 100, -10);
        };
        screen.worldToScreen = [](eng::Vec3 w) -> std::optional<eng::Vec2> {
            return eng::Vec2(w.x * 100 + 960, 540 - w.y * 100);
        };
    }
    void tapWorld(eng::Vec2 w) { t->tap(w.x * 100 + 960, 540 - w.y * 100); }
    /// Runs frames until the scene's Ticks component has seen `n` physics steps (at 60
    /// frames a second a frame holds at most one step, so this stops right after the n-th).
    void stepTo(const std::string& ticksObject, int n) {
        Ticks& ticks = comp<Ticks>(ticksObject);
        for (int guard = 0; ticks.ticks < n && guard < 100000; ++guard) t->frames(1);
    }

    std::unique_ptr<test::TestEngine> t;
};

}  // namespace phystest
