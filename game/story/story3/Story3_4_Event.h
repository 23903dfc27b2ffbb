// The event script of "Story3-4": the fruit kept for grandmother (the item banner and the
// fruit icon) and the talk at sunset.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story3/Story3_4_Manager.h"

namespace game {

class Story3_4_Event : public StoryEvent<Story3_4_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;

    static void describe();
};

}  // namespace game
