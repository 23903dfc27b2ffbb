// The manager of "Story5-2", "Story5-3" and "Story5-4" (one class: the scenes differ by name).
// In "Story5-2" the corn uncle's car crawls along the road to its two stops while the first
// two events run, and in the fade before event 2 the riders climb out to the turtle on the
// road; "Story5-3" asks for the game again; "Story5-4" gives the bracelet, lets the turtle
// fade away and hands over to the credits.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "game/story/StorySceneManager.h"

namespace game {

class Story5_2_Manager : public StorySceneManager {
public:
    /// "Story5-2": flipped on or off at the darkest point of the fade before event 2 (the
    /// riders in the car go, the child and the dog on the road come, each where the scene
    /// placed it).
    std::vector<eng::Ref<eng::SceneObject>> objects;
    eng::AudioClipRef objectGain, stuckSound;
    eng::Ref<eng::AudioSource> _audio;
    /// The car's first and second stop in "Story5-2".
    std::vector<eng::Vec2> points;
    eng::Ref<eng::SceneObject> car;
    /// The turtle in "Story5-4".
    eng::Ref<eng::SceneObject> namsaeng;

    /// Game seconds between two steps of the car.
    static constexpr double kCarStep = 0.02;
    /// The car's speed: units per second of frame time at each step.
    static constexpr float kCarSpeed = 0.2f;

    /// Whether the car at `at` counts as arrived at `target`: the whole-number parts (cut
    /// towards zero) of both coordinates agree.
    static bool arrived(eng::Vec2 at, eng::Vec2 target);

    eng::Sequence CarMovingByDialogueCount();
    static void describe();

protected:
    void onSceneStart() override;
    void beforeSwitchingOn(int index) override;
    void atDarkPoint() override;
    void beforeClosingFade() override;
    void writeProgress() override;

private:
    bool inScene(const char* name) const;
    /// Where each of `objects` stood when the scene began ("Story5-2").
    std::vector<eng::Vec3> startPositions_;
};

}  // namespace game
