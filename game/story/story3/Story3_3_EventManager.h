// The event script of "Story3-3": the dog's cheer, then the wait for the basket, which
// ends only once the basket has been touched and no talk is on screen.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story3/Story3_3_Manager.h"

namespace game {

class Story3_3_EventManager : public StoryEvent<Story3_3_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    static void describe();

private:
    bool clickPlayed_ = false;
};

}  // namespace game
