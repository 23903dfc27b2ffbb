// The event script of "Story4-1": the diary first, then the dog runs off and the camera
// shows the way; the walk past the mark; the fireflies; the last words before the game.
#pragma once

#include "game/story/StoryEventScript.h"
#include "game/story/story4/Story4_Manager.h"

namespace game {

class Story4_Event : public StoryEvent<Story4_Manager> {
public:
    /// The child ("Player"), taken on enable.
    eng::Ref<eng::SceneObject> playerTr;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    /// Camera pan speed of event 0 (units per second of game time).
    static constexpr float kPanSpeed = 40;

    static void describe();

protected:
    void setUp() override;

private:
    /// Event 0 after its dialogue: the dog runs, the camera looks ahead and comes back.
    eng::Sequence showTheWay();
    /// Event 1 after its dialogue: the child walks right of the mark.
    eng::Sequence waitPastMark();
    eng::Sequence panCamera();
};

}  // namespace game
