// The event script of "Story4-2": the one conversation before the firefly game again.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story4/Story4_2_Manager.h"

namespace game {

class Story4_2_Event : public StoryEvent<Story4_2_Manager> {
public:
    /// The child ("Player"), taken on enable.
    eng::Ref<eng::SceneObject> playerTr;

    eng::Sequence ProlongDialogue(int stage) override;

    static void describe();

protected:
    void setUp() override;
};

}  // namespace game
