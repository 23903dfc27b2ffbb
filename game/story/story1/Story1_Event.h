// The event script of "Story1-1", on its five event objects and its two monologues.
#pragma once

#include <vector>

#include "game/story/StoryEventScript.h"
#include "game/story/story1/Story1_GameManager.h"

namespace game {

class Story1_Event : public StoryEvent<Story1_GameManager> {
public:
    /// The three arrows over the creatures, shown at event 1.
    std::vector<eng::Ref<eng::SceneObject>> arrows;
    eng::Ref<eng::SceneObject> cameraTr;
    /// Where the camera glides to at event 1 (its x decides when it has arrived).
    eng::Ref<eng::SceneObject> cameraDestination, cameraDestination2;
    /// The two arrows over the stepping stones, shown at event 4.
    eng::Ref<eng::SceneObject> arrowBridge, arrowBridge2;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    static void describe();

protected:
    void setUp() override;

private:
    eng::Sequence PanToArrows();
    void setWalking(bool on);
    void setBlockImage(bool on);
};

}  // namespace game
