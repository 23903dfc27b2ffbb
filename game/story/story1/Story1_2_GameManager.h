// "Story1-2", after the stepping-stone game was left without a win: the dog cheers the
// child on, and a touch on the stepping stones starts the game again.
#pragma once

#include "game/story/StorySceneManager.h"

namespace game {

class Story1_2_GameManager : public StorySceneManager {
public:
    /// The stepping stones were touched (remembered even during the dialogue).
    bool isBridgeTouched = false;

    /// Its row writes nothing: the record still names the game, which the loader opens again.
    const StorySceneRules& rules() const override { return StorySceneRules::of("Story1-2"); }
    static void describe();

protected:
    void onSceneCreate() override;
};

}  // namespace game
