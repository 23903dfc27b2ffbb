// The manager of the cornfield scenes "Story2-1" and "Story2-2" (one class: the scenes
// differ by name). In "Story2-1" the corn uncle leaves in a fade through black before
// event 1, and the diary opens by itself at the end of the opening fade.
#pragma once

#include "game/story/story2/Story2_FieldManager.h"

namespace game {

class Story2_Manager : public Story2_FieldManager {
public:
    /// The mole has been touched from close by.
    bool isMoleClicked = false;
    /// Leaves in the fade before event 1 of "Story2-1".
    eng::Ref<eng::SceneObject> cornUncle;

    void Fader() override;
    static void describe();

protected:
    void onSceneCreate() override;
    void beforeSwitchingOn(int index) override;
    void atDarkPoint() override;
};

}  // namespace game
