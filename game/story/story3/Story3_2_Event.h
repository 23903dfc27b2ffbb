// The event script of "Story3-2": the call for grandmother after the automatic walk, the
// tree in the house area, the dog's bark that startles the magpie and drops a fruit, the
// basket, and the dog's plan for the fruit game.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/story/StoryEventScript.h"
#include "game/story/story3/Story3_2_Manager.h"

namespace game {

class Story3_2_Event : public StoryEvent<Story3_2_Manager> {
public:
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef bark, fruit, bird;
    /// The magpie in the tree (flaps at the bark) and the fruit that falls from the tree.
    eng::Ref<eng::SceneObject> magpie, fallingFruit;

    eng::Sequence ProlongDialogue(int stage) override;
    eng::Sequence CheckTalking() override;

    static void describe();

protected:
    void setUp() override;

private:
    /// Waits, polling, until the child stands in the house area and `objectValue[index]`.
    eng::Sequence waitForTouch(int index, double poll, bool releaseBlock);
    void setDogBarking(float value);
    void setWalking(bool on);
    void setBlock(bool on);
};

}  // namespace game
