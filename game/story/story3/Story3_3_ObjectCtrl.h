// The basket ("Basket") at the hut in "Story3-3": a touch from the house area, while no
// talk has gone past its first sentence, picks it up for the fruit game.
#pragma once

#include "game/story/story3/Story3_HouseObjectCtrl.h"

namespace game {

class Story3_3_ObjectCtrl : public Story3_HouseObjectCtrl {
public:
    static void describe();

protected:
    std::string managerName() const override { return "Story3-3Mgr"; }
    bool touched(Story3_HouseManager& m) override;
};

}  // namespace game
