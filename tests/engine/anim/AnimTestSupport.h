// What the animation and audio tests share: a headless engine with both layers installed,
// the fixture folders searched, and a small component whose fields clips can key.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Registry.h"
#include "engine/present/AudioAnimation.h"
#include "support/TestEngine.h"

namespace animtest {

/// Fields of every kind a clip may key, and an operation that events call.
class AnimProbe : public eng::Component {
public:
    float level = 0;
    int count = 0;
    eng::Color tint;
    std::string label;
    std::vector<int> pings;
    void ping(int v) { pings.push_back(v); }
};

inline void registerProbe() {
    auto& r = eng::ComponentRegistry::instance();
    if (r.find("AnimProbe")) return;
    r.component<AnimProbe>("AnimProbe")
        .field("level", &AnimProbe::level)
        .field("count", &AnimProbe::count)
        .field("tint", &AnimProbe::tint)
        .field("label", &AnimProbe::label)
        .method("Ping", &AnimProbe::ping);
}

inline std::string fixtures(const char* sub) { return std::string(WH_TESTS_DIR) + "/engine/" + sub + "/fixtures"; }

/// A headless engine with the animation and audio layers (recording only).
class LayeredEngine : public test::TestEngine {
public:
    LayeredEngine() {
        registerProbe();
        eng::registerAnimationAndAudio();
        eng::AnimationAssets::addSearchFolder(fixtures("anim"));
        eng::AudioLibrary::addSearchFolder(fixtures("audio"));
        eng::PresentationOptions po;
        po.headless = true;
        eng::installAnimationAndAudio(engine(), po);
    }
};

}  // namespace animtest
