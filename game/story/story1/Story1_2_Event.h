// The event script of "Story1-2", on its one event object and its monologue.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story1/Story1_2_GameManager.h"

namespace game {

class Story1_2_Event : public StoryEvent<Story1_2_GameManager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    static void describe();

protected:
    void setUp() override;
};

}  // namespace game
