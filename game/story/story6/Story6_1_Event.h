// The event script of "Story6-1": event 0 is the conversation on the platform, during which
// the train's arrival sounds at sentence 9 and the view changes to the train standing at the
// platform at sentence 10; event 1 has no conversation and only lets the train ride on.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story6/Story6_1_Manager.h"

namespace game {

class Story6_1_Event : public StoryEvent<Story6_1_Manager> {
public:
    /// The arrival sound has been played.
    bool broadcast = false;
    /// The pillar view has replaced the background.
    bool onPillar = false;

    /// The sentences of event 0 at which the train arrives and the view changes.
    static constexpr int kArrivalSentence = 9;
    static constexpr int kPlatformSentence = 10;
    /// Event 1's ride: game seconds after the first poll, then the hold before it ends.
    static constexpr double kRideSeconds = 3.0;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    static void describe();

private:
    /// Acts on the sentence on display (event 0's watcher, at every poll).
    void watchSentence();
};

}  // namespace game
