// The event script of "Story5-1": 푸실 alone on the road (the child stops walking), then the
// talk with the corn uncle, who has come with 보리 in his car.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story5/Story5_1_Manager.h"

namespace game {

class Story5_1_Event : public StoryEvent<Story5_1_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    static void describe();
};

}  // namespace game
