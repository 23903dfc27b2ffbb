// The manager of "Story4-3", after the firefly game is won: the garden lights come on one by
// one along the bank, then the flowers, the old turtle namsaeng shows itself, and at the end
// the snail, the corn and the fruit stay by the river while the bracelet becomes the thing
// to find.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/story/story4/Story4_RiverManager.h"

namespace game {

class Story4_3_Manager : public Story4_RiverManager {
public:
    /// The garden lights, on and off one by one in event 0.
    std::vector<eng::Ref<eng::SceneObject>> garender;
    /// The flowers, on one by one in event 1.
    std::vector<eng::Ref<eng::SceneObject>> flower;
    /// The state of the river-light toggle (Story4_3_Event::RiverLightPlay).
    bool isRiverOn = false;
    eng::Ref<eng::SceneObject> namsaeng;
    /// The music on "Main Camera".
    eng::Ref<eng::AudioSource> _audio;

    static void describe();

protected:
    void onSceneCreate() override;
    void onSceneStart() override;
    void writeProgress() override;
};

}  // namespace game
