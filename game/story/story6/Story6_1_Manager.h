// The manager of "Story6-1", the last story scene: on the subway platform the train comes
// in (event 0's conversation), the child and grandmother get on through the boarding fade,
// the train leaves (event 1), and the closing fade shows the ending picture before the
// story is over and the game returns to the main menu.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/StorySceneManager.h"

namespace game {

class Story6_1_Manager : public StorySceneManager {
public:
    /// Switched on at the dark point of the boarding fade (the carriage inside).
    std::vector<eng::Ref<eng::SceneObject>> objects;
    /// The platform with the train standing at it; replaces `background` at sentence 10.
    eng::Ref<eng::SceneObject> pillar;
    /// The platform with the empty track.
    eng::Ref<eng::SceneObject> background;
    /// The child on the platform, switched off once on board.
    eng::Ref<eng::SceneObject> player;
    /// The train's closed doors, switched off when they open.
    eng::Ref<eng::SceneObject> outTrain;
    /// The words of the end, faded in black with the ending picture.
    eng::Ref<eng::Text> finText;
    /// The ending picture, shown in the fade panel by the closing fade.
    eng::SpriteRef endingSprite;
    /// The family in the ending picture, faded with it.
    std::vector<eng::Ref<eng::Image>> character;
    /// Black behind the ending while it fades out.
    eng::Ref<eng::Image> justBlack;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef doorOpened, doorClosed, trainDepart, trainArrived;

    /// Alpha per step of the ending's fades and the real seconds a step lasts.
    static constexpr float kEndingStep = 0.0156f;
    static constexpr double kStepSeconds = 0.0078;

    /// The boarding fade between events 0 and 1.
    eng::Sequence BoardingFade();
    /// The closing fade with the ending picture, then the end of the scene.
    eng::Sequence EndingFade();
    /// Plays `clip` once on the manager's own audio source.
    void playOnce(const eng::AudioClipRef& clip) const;

    static void describe();

protected:
    void onSceneStart() override;
    void beforeSwitchingOn(int index) override;
    void beforeClosingFade() override;
    void beforeNextScene() override;

private:
    /// The ending picture, its words and the family at alpha `t`.
    void setEndingAlpha(float t);
};

}  // namespace game
