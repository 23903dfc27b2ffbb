// The manager of "Story5-1": 푸실 reaches the big road at dusk. In the fade through black
// before event 1 the corn uncle's car arrives (the `objects` come on); the car's engine
// starts as the closing fade begins.
#pragma once

#include <vector>

#include "game/story/StorySceneManager.h"

namespace game {

class Story5_1_Manager : public StorySceneManager {
public:
    /// Switched on at the darkest point of the fade before event 1.
    std::vector<eng::Ref<eng::SceneObject>> objects;

    static void describe();

protected:
    void beforeSwitchingOn(int index) override;
    void atDarkPoint() override;
    void beforeClosingFade() override;
};

}  // namespace game
