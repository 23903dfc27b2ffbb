// The mini-game loader (scene "GameSceneLoader"): goes on to "Chapter" + chapter + "-" +
// stage of the progress record's mini-game fields.
#pragma once

#include "game/flow/SceneLoaderBase.h"

namespace game {

class SceneLoader_MiniGame : public SceneLoaderBase {
public:
    static void describe();

protected:
    void onCreate() override;
    std::string composeSceneName() override;
};

}  // namespace game
