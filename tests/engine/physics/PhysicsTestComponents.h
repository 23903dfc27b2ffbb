// Small components for the physics tests: one that writes down every contact and trigger
// hook, one that slides its object at a fixed speed in physics ticks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace phystest {

/// "object:hook:other" for every contact and trigger hook, in order.
inline std::vector<std::string>& hits() {
    static std::vector<std::string> h;
    return h;
}

class ContactLog : public eng::Component {
public:
    eng::Collision last;

protected:
    void note(const char* hook, const eng::Collision& c) {
        last = c;
        hits().push_back(object().name() + ":" + hook + ":" + (c.other ? c.other->name() : "(gone)"));
    }
    void onContactEnter(const eng::Collision& c) override { note("enter", c); }
    void onContactStay(const eng::Collision& c) override { note("stay", c); }
    void onContactExit(const eng::Collision& c) override { note("exit", c); }
    void onTriggerEnter(const eng::Collision& c) override { note("trigger-enter", c); }
    void onTriggerStay(const eng::Collision& c) override { note("trigger-stay", c); }
    void onTriggerExit(const eng::Collision& c) override { note("trigger-exit", c); }
};

/// Moves its object by `velocity` × step in every physics tick (a moving platform).
class Slider : public eng::Component {
public:
    eng::Vec2 velocity{};

protected:
    void physicsTick() override {
        auto& t = transform();
        t.setPosition(t.position() + eng::Vec3(velocity * eng::frameTime(), 0));
    }
};

/// Counts physics ticks (the number of fixed steps so far).
class Ticks : public eng::Component {
public:
    int ticks = 0;

protected:
    void physicsTick() override { ++ticks; }
};

/// Destroys whatever solid body it first touches (as a basket catches a fruit).
class Catcher : public eng::Component {
protected:
    void onContactEnter(const eng::Collision& c) override {
        if (c.other) engine().world().destroy(*c.other);
    }
};

/// Runs a circle query in its creation hook, before later objects of the file have had
/// theirs, and keeps the name it found.
class CreationProbe : public eng::Component {
public:
    eng::Vec2 point{};
    float radius = 0.1f;
    std::string found;

protected:
    void onCreate() override;
};

/// Counts object touches.
class TouchCount : public eng::Component {
public:
    int touches = 0;

protected:
    void onObjectTouch() override { ++touches; }
};

inline void CreationProbe::onCreate() {
    eng::Collider2D* c = eng::Physics2D::overlapCircle(point, radius);
    found = c ? c->object().name() : "";
}

inline void registerPhysicsTestComponents() {
    auto& r = eng::ComponentRegistry::instance();
    if (r.find("ContactLog")) return;
    r.component<ContactLog>("ContactLog");
    r.component<Slider>("Slider").field("velocity", &Slider::velocity);
    r.component<TouchCount>("TouchCount");
    r.component<Ticks>("Ticks");
    r.component<Catcher>("Catcher");
    r.component<CreationProbe>("CreationProbe")
        .field("point", &CreationProbe::point)
        .field("radius", &CreationProbe::radius);
}

/// Hook lines that start with `prefix`, with runs of the same line squeezed into one
/// ("a:stay:b" ×40 becomes one entry), so sequences of phases compare simply.
inline std::vector<std::string> phases(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& h : hits())
        if (h.rfind(prefix, 0) == 0 && (out.empty() || out.back() != h)) out.push_back(h);
    return out;
}

}  // namespace phystest
