// The manager of "Story4-2", the riverside at night before the firefly game is tried again:
// one conversation, while the fireflies go round in fine steps from the first frame.
#pragma once

#include "game/story/story4/Story4_RiverManager.h"

namespace game {

class Story4_2_Manager : public Story4_RiverManager {
public:
    static void describe();

protected:
    void onSceneStart() override { startCycle(kFineStep, false); }
};

}  // namespace game
