// "Story1-3", the far bank after the stepping-stone game was won: the child hears a tiny
// voice, finds the wobbling river snail and takes it along as a keepsake; then the story
// moves on to the cornfield.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/story/StorySceneManager.h"

namespace game {

class Story1_3_GameManager : public StorySceneManager {
public:
    /// The snail was touched at event 1.
    bool snailTouched = false;
    /// The snail was given at event 2.
    bool snailArrow = false;
    eng::Ref<eng::SceneObject> oorong;
    eng::AudioClipRef objectGain, objectTouch;
    eng::Ref<eng::AudioSource> _audio;

    /// The fade without a chapter title.
    eng::Sequence FadeInAndOut(int check) { return StorySceneManager::FadeInAndOut(check, false); }
    /// Puts out the hint arrow at the snail icon.
    void ArrowCtrl();

    const StorySceneRules& rules() const override { return StorySceneRules::of("Story1-3"); }
    static void describe();

protected:
    void onSceneCreate() override;
    void onSceneStart() override;
    /// Once the closing fade has begun: the hint arrow goes out, and the count moves on once more.
    void afterChain() override;

private:
    bool arrowPutOut_ = false;
};

}  // namespace game
