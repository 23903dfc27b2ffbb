// The event script of "Story1-3", on its three event objects and its monologue.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story1/Story1_3_GameManager.h"

namespace game {

class Story1_3_Event : public StoryEvent<Story1_3_GameManager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;

    static void describe();

protected:
    eng::Sequence waitBeforeDialogue(double poll) override;
};

}  // namespace game
