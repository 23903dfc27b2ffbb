// "Story1-1", the riverside by day: the diary opens by itself, the camera shows three
// arrows over the river creatures, the child asks each of them the way, and a touch on the
// stepping stones ("Bridge") hands over to the stepping-stone game.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/story/StorySceneManager.h"

namespace game {

class NPC_for_test_Dialogue;
class Story1_ObjectManager;

class Story1_GameManager : public StorySceneManager {
public:
    eng::Ref<eng::SceneObject> player, dog;
    /// Where the child starts: `point[0]`, or `point[1]` when every counted creature is found.
    std::vector<eng::Vec3> point;
    /// Every counted creature was touched at event 2: the stepping stones may be touched.
    bool minigameAccept = false;
    /// The touchable objects under "Objects", the first one dropped; the last is not counted.
    std::vector<eng::Ref<Story1_ObjectManager>> list;
    eng::Ref<NPC_for_test_Dialogue> bridge;
    eng::Ref<eng::AudioSource> _audio;

    /// Places the child (and the dog beside it) by what is already found.
    void CheckInitOrFailed();
    /// At event 2: once every counted creature is touched, the stepping stones open.
    void CheckCountMinigame();
    /// At the end of a fade in event 0 the diary opens by itself.
    void Fader() override;
    /// Whether every counted entry of `list` (all but the last) is touched.
    bool allCountedTouched() const;

    const StorySceneRules& rules() const override { return StorySceneRules::of("Story1-1"); }
    static void describe();

protected:
    void onSceneCreate() override;
    void onSceneStart() override;
    void afterChain() override { CheckCountMinigame(); }
};

}  // namespace game
