// The prologue "Story0-1": at grandmother's house the parents leave by car, the child gets
// the picture diary and learns to open it, grandmother leaves, and the child and the dog
// walk off down the path.
#pragma once

#include "game/story/StorySceneManager.h"
#include "game/story/story0/Story0_SoundManager.h"

namespace game {

class Story0_GameManager : public StorySceneManager {
public:
    eng::Ref<eng::SceneObject> Mother, Father, GrandMother;
    eng::Ref<eng::SceneObject> Astar;
    eng::Ref<Story0_SoundManager> soundMgr;

    const StorySceneRules& rules() const override;
    static void describe();

protected:
    void onSceneStart() override;
    void afterChain() override;
    void beforeSwitchingOn(int index) override;
    void atDarkPoint() override;
};

}  // namespace game
