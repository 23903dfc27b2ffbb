// The manager of "Story3-1", the hill path to the hut: the diary opens as the scene starts,
// the camera shows the two flocks of sparrows on the path, and the scene ends once both
// have been chased away.
#pragma once

#include "game/story/StorySceneManager.h"

namespace game {

class Story3_1_Manager : public StorySceneManager {
public:
    /// The flocks still on the path.
    int birdsNum = 2;
    /// The arrows over the two flocks.
    eng::Ref<eng::SceneObject> arrow1, arrow2;
    /// The camera (it also carries the story camera FollowCam) and where its tour goes.
    eng::Ref<eng::SceneObject> cameraTr, cameraDestination;

    /// At the first step of every fade: while the scene is at its first event the diary
    /// opens by itself.
    void Fader() override;
    static void describe();

protected:
    void onSceneCreate() override;
    void onSceneStart() override;
};

}  // namespace game
