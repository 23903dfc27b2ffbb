// The manager of "Story3-3", the hut again after the fruit game was left without a win:
// the dog cheers the child on, and touching the basket from the house area starts the
// game again.
#pragma once

#include "game/story/story3/Story3_HouseManager.h"

namespace game {

class Story3_3_Manager : public Story3_HouseManager {
public:
    static void describe();

protected:
    bool houseAreaHasHeight() const override { return false; }
};

}  // namespace game
