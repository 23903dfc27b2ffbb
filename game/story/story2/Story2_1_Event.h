// The event script of "Story2-1" and "Story2-2": the talks with the corn uncle and the
// mole, and the search for the mole, which the watcher waits for.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story2/Story2_Manager.h"

namespace game {

class Story2_1_Event : public StoryEvent<Story2_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;
    /// Starts (false) or stops (true) the cicadas and the bugs.
    void playSound(bool stop);

    static void describe();

protected:
    void setUp() override { playSound(false); }

private:
    bool isSecondTry() const;
    /// Waits, polling, until the mole has been touched; the touch sound plays once.
    eng::Sequence waitForMole(double poll);
    void showMoleArrow(bool on);
    bool touchSoundPlayed_ = false;
};

}  // namespace game
