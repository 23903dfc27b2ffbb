// The prologue "Story0-1": at grandmother's house the parents leave by car, the child gets
// the picture diary and learns to open it, grandmother leaves, and the child and the dog
// run after a yellow butterfly, out by the gate.
#pragma once

#include "game/story/StorySceneManager.h"
#include "game/story/story0/Story0_SoundManager.h"

namespace game {

class Story0_GameManager : public StorySceneManager {
public:
    eng::Ref<eng::SceneObject> Mother, Father, GrandMother;
    eng::Ref<eng::SceneObject> Astar;
    eng::Ref<Story0_SoundManager> soundMgr;
    /// The yellow butterfly: it comes in when the dog sees it (event 4, sentence 3) and
    /// leaves by the gate when the walk-off begins (its animator's trigger "Leave").
    eng::Ref<eng::SceneObject> butterfly;
    /// The family car, parked on the lane: it drives off (its Animation) as the parents leave.
    eng::Ref<eng::SceneObject> car;

    const StorySceneRules& rules() const override;
    static void describe();

protected:
    void onSceneStart() override;
    void afterChain() override;
    void beforeSwitchingOn(int index) override;
    void atDarkPoint() override;

private:
    bool butterflyLeft_ = false;
};

}  // namespace game
