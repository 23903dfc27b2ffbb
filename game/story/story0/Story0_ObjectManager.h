// The event script of the prologue, on every event object and on the child's monologue.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story0/Story0_GameManager.h"

namespace game {

class Story0_ObjectManager : public StoryEvent<Story0_GameManager> {
public:
    bool isLocalDiaryRead = false;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;
    /// Starts (false) or stops (true) both bird songs; bound in the scene.
    void playBirdSound(bool stop);

    static void describe();

protected:
    void setUp() override { isLocalDiaryRead = false; }

private:
    eng::Sequence WalkOff();
};

}  // namespace game
