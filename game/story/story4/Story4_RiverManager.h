// What the managers of the night riverside share: the three fireflies over the river and the
// river's glow, which light up one firefly at a time for as long as the scene runs
// (IterLightsOn). "Story4-1" and "Story4-3" start each round only while
// isNextConditionToFire is set; "Story4-2" goes round without a pause, in finer steps.
#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "game/story/StorySceneManager.h"

namespace game {

class Story4_RiverManager : public StorySceneManager {
public:
    /// The three fireflies, drawn only while their round runs.
    std::array<eng::Ref<eng::SpriteRenderer>, 3> fireFlies;
    /// The river's glow, brightening and dimming with each firefly.
    eng::Ref<eng::SpriteRenderer> river;
    /// Rounds of the cycle so far: the firefly of a round is fireFlies[cnt mod 3].
    int cnt = 0;
    /// A new round may start (scenes whose cycle waits for it).
    bool isNextConditionToFire = false;
    eng::Ref<eng::SceneObject> playerTr, dogTr;

    /// The firefly cycle: alpha steps of `step` every 0.02 s, 2 s lit, 2 s dark.
    eng::Sequence IterLightsOn(float step, bool waitForCondition);

    template <class T>
    static void describeRiver(eng::TypeBuilder<T>& b) {
        describeShared(b);
        b.field("fireFlies", &Story4_RiverManager::fireFlies)
            .field("river", &Story4_RiverManager::river)
            .field("cnt", &Story4_RiverManager::cnt)
            .field("isNextConditionToFire", &Story4_RiverManager::isNextConditionToFire)
            .field("playerTr", &Story4_RiverManager::playerTr)
            .field("dogTr", &Story4_RiverManager::dogTr);
    }

    static constexpr float kStep = 0.1f;
    static constexpr float kFineStep = 0.01f;

protected:
    /// Takes the path finder; the fireflies are not drawn.
    void onSceneCreate() override;
    /// Starts the cycle before the first frame with `step`, waiting for the flag or not.
    void startCycle(float step, bool waitForCondition);

private:
    void showRound(bool on);
    void addAlpha(float delta);
};

}  // namespace game
