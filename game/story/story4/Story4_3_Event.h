// The event script of "Story4-3": the garden lights along the bank while the river is held
// fully lit, the flowers and namsaeng, and namsaeng's story of the lost bracelet.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story4/Story4_3_Manager.h"

namespace game {

class Story4_3_Event : public StoryEvent<Story4_3_Manager> {
public:
    /// The child ("Player"), taken on enable.
    eng::Ref<eng::SceneObject> playerTr;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;
    /// Toggles the manager's isRiverOn: off darkens the river; on holds it fully lit
    /// (every 0.5 s) while the flag stays set and this object is on.
    eng::Sequence RiverLightPlay();

    static void describe();

protected:
    void setUp() override;

private:
    eng::Sequence gardenLights();
    eng::Sequence flowers();
};

}  // namespace game
