/*
 * Lights the fireflies over the river one after another, together with the river's glow.
 * startCycle puts all fireflies out and starts IterLightsOn, an endless sequence that shows,
 * brightens, holds, dims and hides one firefly per round. The counter cnt selects the firefly for
 * each helper, so it may change only between rounds.
 */
#include "game/story/story4/Story4_RiverManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/StepPace.h"

namespace game {
namespace {
constexpr double kConditionPoll = 0.2;
constexpr double kStepWait = 0.02;
constexpr double kLitHold = 2.0;
constexpr double kDarkHold = 2.0;
}  // namespace

void Story4_RiverManager::onSceneCreate() {
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
}

void Story4_RiverManager::startCycle(float step, bool waitForCondition) {
    for (auto& f : fireFlies)
        if (f) f->setEnabled(false);
    // The fireflies are put out first, because a cycle that does not wait shows its first firefly
    // as soon as it runs.
    startSequence(IterLightsOn(step, waitForCondition), "IterLightsOn");
}

void Story4_RiverManager::showRound(bool on) {
    if (river) river->setEnabled(on);
    // Rounds 0, 1, 2, 3 use fireflies 0, 1, 2 and 0 again.
    if (auto& f = fireFlies[static_cast<size_t>(cnt % 3)]) f->setEnabled(on);
}

void Story4_RiverManager::addAlpha(float delta) {
    for (eng::SpriteRenderer* s : {river.get(), fireFlies[static_cast<size_t>(cnt % 3)].get()}) {
        if (!s) continue;
        eng::Color c = s->color();
        c.a += delta;  // only the alpha changes; it is not clamped
        s->setColor(c);
    }
}

eng::Sequence Story4_RiverManager::IterLightsOn(float step, bool waitForCondition) {
    auto alpha = [](Story4_RiverManager& m) {
        const auto& f = m.fireFlies[static_cast<size_t>(m.cnt % 3)];
        return f ? f->color().a : 2.0f;  // a missing firefly ends its brightening at once
    };
    if (!waitForCondition) showRound(true);
    while (true) {
        // The flag is read only here, so clearing it during a round lets that round finish.
        if (waitForCondition) {
            while (!isNextConditionToFire) co_await eng::waitSeconds(kConditionPoll);
            showRound(true);
        }
        // Brightening stops at full light, whatever share of a step the last one covers.
        eng::StepPace brighten(kStepWait);
        while (alpha(*this) < 1) {
            // The cap lands exactly on full light: at alpha 0.95 a share of 0.1 adds only 0.05.
            addAlpha(std::min(step * brighten.steps(), 1 - alpha(*this)));
            co_await eng::waitSeconds(kStepWait);
        }
        co_await eng::waitSeconds(kLitHold);
        eng::StepPace dim(kStepWait);
        while (alpha(*this) >= 0 && fireFlies[static_cast<size_t>(cnt % 3)]) {
            addAlpha(-step * dim.steps());
            co_await eng::waitSeconds(kStepWait);
        }
        co_await eng::waitSeconds(kDarkHold);
        // Hiding must come before the count goes up, or the next firefly would be switched off in
        // place of this one.
        showRound(false);
        ++cnt;
        if (!waitForCondition) showRound(true);
    }
}

}  // namespace game
