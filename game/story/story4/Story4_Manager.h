// The manager of "Story4-1", the riverside at night: the diary opens by itself with the
// opening fade, the dog runs off ahead (DogRun), the camera shows the way, the child walks
// past a mark on the right, and the fireflies over the river begin to glow.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/story/story4/Story4_RiverManager.h"

namespace game {

class Story4_Manager : public Story4_RiverManager {
public:
    /// The camera's object (it carries FollowCam) and where event 0 pans it.
    eng::Ref<eng::SceneObject> cameraTr, cameraDestination;
    /// Event 1 ends once the child stands right of this mark (x rounded).
    eng::Ref<eng::SceneObject> nextConditionTr;
    /// The arrow that shows the way during event 1.
    eng::Ref<eng::SceneObject> nextArrow;
    eng::Ref<eng::SceneObject> dogMovePoint;
    /// The dog's running speed (units per second) and its bark.
    float dogSpeed = 12;
    eng::AudioClipRef bark;
    bool move = false;

    /// Where the dog runs to.
    static constexpr float kDogDestinationX = 76.5f, kDogDestinationY = -8.5f;
    /// After its first step the dog runs on only while left of this.
    static constexpr float kDogGoneX = 70.5f;

    /// Opens the diary at the first step of the opening fade.
    void Fader() override;
    /// The dog barks and runs right, then leaves the scene.
    eng::Sequence DogRun();
    /// Starts DogRun.
    void MoveDog();

    static void describe();

protected:
    void onSceneStart() override;
};

}  // namespace game
