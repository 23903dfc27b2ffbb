// The story loader (scene "StorySceneLoader"): goes on to "Story" + chapter + "-" + stage of
// the progress record; after the last story scene it starts the game afresh in the main menu.
#pragma once

#include "game/flow/SceneLoaderBase.h"

namespace game {

class SceneLoader_NotMiniGame : public SceneLoaderBase {
public:
    static void describe();

protected:
    void onCreate() override;
    std::string composeSceneName() override;
};

}  // namespace game
