// The manager of "Story3-4", after the fruit game was won: the fruit becomes the fourth
// keepsake, and the end writes the river at night as the next scene and diary page 3.
#pragma once

#include "game/story/StorySceneManager.h"
#include "game/story/story2/Story2_SoundManager.h"

namespace game {

class Story3_4_Manager : public StorySceneManager {
public:
    /// Plays the keepsake's sound.
    eng::Ref<Story2_SoundManager> soundMgr;

    static void describe();

protected:
    void onSceneStart() override;
    void afterSave() override;
};

}  // namespace game
