// The tree ("Tree") and the basket ("Basket") at grandmother's hut in "Story3-2". The tree
// answers a touch from inside the house area; the basket only after the tree, while the
// scene waits for it (event 3).
#pragma once

#include "game/story/story3/Story3_HouseObjectCtrl.h"

namespace game {

class Story3_2_ObjectCtrl : public Story3_HouseObjectCtrl {
public:
    static void describe();

protected:
    std::string managerName() const override { return "Story3-2Mgr"; }
    bool touched(Story3_HouseManager& m) override;
};

}  // namespace game
