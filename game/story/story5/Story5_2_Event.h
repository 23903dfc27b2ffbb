// The event script of "Story5-2", "Story5-3" and "Story5-4": the talks in the car and on the
// road; in "Story5-4" the bracelet found in the hole (stage 1) and the turtle fading away
// (stage 2).
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story5/Story5_2_Manager.h"

namespace game {

class Story5_2_Event : public StoryEvent<Story5_2_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    /// Fades the turtle's sprite out, a step every 0.0156 s of game time.
    eng::Sequence TortoiseDisappear();
    static void describe();

    static constexpr int kBraceletBanner = 4;
    static constexpr double kLeadIn = 1.5;
    static constexpr double kBannerWait = 5.0;
    static constexpr double kFadeAwayWait = 2.0;
    static constexpr float kFadeStep = 0.0156f;

private:
    bool isGiftScene() const;
    void findBracelet();
};

}  // namespace game
