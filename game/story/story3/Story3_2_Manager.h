// The manager of "Story3-2", at grandmother's hut: after the opening fade the child is
// walked up the path by itself; then the tree in the house area, the dog's bark and the
// falling fruit, and the basket lead to the fruit game.
#pragma once

#include "game/story/story3/Story3_HouseManager.h"

namespace game {

class Story3_2_Manager : public Story3_HouseManager {
public:
    /// The arrow over the tree (its animation has the bool "IsTree").
    eng::Ref<eng::SceneObject> treeArrow;
    /// Where the automatic walk takes the child.
    eng::Ref<eng::SceneObject> autoMovePoint;

    /// The automatic walk: touches do not walk the child until it has arrived.
    eng::Sequence AutoMove();
    /// At the last step of the opening fade: starts the automatic walk.
    void Fader() override;
    static void describe();

protected:
    bool houseAreaHasHeight() const override { return true; }
    void beforeClosingFade() override;
};

}  // namespace game
