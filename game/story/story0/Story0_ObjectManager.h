// The event script of the prologue, on every event object and on the child's monologue.
#pragma once

#include "game/story/StoryEventScript.h"

namespace game {

class Story0_GameManager;

class Story0_ObjectManager : public StoryEventScript {
public:
    bool isLocalDiaryRead = false;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;
    /// Starts (false) or stops (true) both bird songs; bound in the scene.
    void playBirdSound(bool stop);

    static void describe();

protected:
    const char* managerObjectName() const override { return "Story0_Mgr"; }
    void setUp() override { isLocalDiaryRead = false; }

private:
    Story0_GameManager& manager() const;
    eng::Sequence WalkOff();
    void setDiaryButtonAlpha(float a);
};

}  // namespace game
