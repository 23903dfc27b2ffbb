// The event script of "Story2-3": the mole's goodbye, the search for the corn uncle, his
// thanks and the corn.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story2/Story2_3_Manager.h"

namespace game {

class Story2_3_Event : public StoryEvent<Story2_3_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    /// Starts (false) or stops (true) the cicadas and the bugs.
    void playSound(bool stop);

    static void describe();

protected:
    eng::Sequence waitBeforeDialogue(double poll) override;
};

}  // namespace game
