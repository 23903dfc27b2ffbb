// The manager of "Story2-3", after the mole game is won: the mole says goodbye, the child
// finds the corn uncle under his arrow and is given corn.
#pragma once

#include "game/story/story2/Story2_FieldManager.h"

namespace game {

class Story2_3_Manager : public Story2_FieldManager {
public:
    /// The corn uncle has been touched from close by.
    bool isCornUncleClicked = false;
    eng::Ref<eng::SceneObject> cornUncle;
    /// The arrow over the corn uncle, switched off when he has been found.
    eng::Ref<eng::SceneObject> cornArrow;

    static void describe();

protected:
    void onSceneCreate() override;
    void beforeSwitchingOn(int index) override;
    void beforeClosingFade() override;
};

}  // namespace game
