// The event script of "Story3-1": the look back in the diary, the camera tour to the two
// flocks, the sparrows' talk, and the chase, which the watcher waits for however long the
// child takes.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story3/Story3_1_Manager.h"

namespace game {

class Story3_1_EventManager : public StoryEvent<Story3_1_Manager> {
public:
    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    static void describe();

private:
    /// The camera glides to the flocks and back while the arrows show them.
    eng::Sequence cameraTour();
    void setWalking(bool on);
};

}  // namespace game
