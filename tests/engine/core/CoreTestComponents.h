// Small components that record what the engine does to them, for the core's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneFileReader.h"

namespace coretest {

/// Every hook call as "object:hook", in order.
inline std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

class Recorder : public eng::Component {
public:
    int value = 0;
    std::string label;
    eng::Ref<eng::SceneObject> other;
    eng::Ref<Recorder> peer;
    std::vector<int> numbers;
    eng::Prefab spawn;  ///< a prefab to copy

protected:
    void note(const char* hook) { events().push_back(object().name() + ":" + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void beforeFirstFrame() override { note("start"); }
    void frameTick() override { note("tick"); }
    void lateTick() override { note("late"); }
    void onDestroy() override { note("destroy"); }
};

/// Runs a callback in its frame tick (once), to change the world from inside a hook.
class Actor : public eng::Component {
public:
    std::function<void(Actor&)> onTick;
    int ticks = 0;

protected:
    void frameTick() override {
        ++ticks;
        if (onTick) {
            auto f = std::move(onTick);
            onTick = nullptr;
            f(*this);
        }
    }
};

inline void registerCoreTestComponents() {
    auto& r = eng::ComponentRegistry::instance();
    if (r.find("Recorder")) return;
    r.component<Recorder>("Recorder")
        .field("value", &Recorder::value)
        .field("label", &Recorder::label)
        .field("other", &Recorder::other)
        .field("peer", &Recorder::peer)
        .field("numbers", &Recorder::numbers)
        .field("spawn", &Recorder::spawn)
        .validate([](const Recorder& c) { return c.value < 0 ? std::string("value must not be negative") : ""; });
    r.component<Actor>("Actor");
}

}  // namespace coretest
