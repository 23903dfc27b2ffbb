// A flock of sparrows on the hill path of "Story3-1". A touch from close by chases it: the
// dog barks towards its side, the flock flies up and off, its arrow goes out and the
// manager counts one flock less. A flock can be chased once.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Story3_1_Manager;

class Story3_1_ObjectCtrl : public eng::Component {
public:
    /// How close the child must stand for a touch to chase the flock.
    float range = 6;
    eng::Ref<eng::SceneObject> playerTr;
    /// The strength of the upward push as the flock flies off.
    float speed = 24000;
    /// The flock has been chased.
    bool isClickd = false;
    eng::Ref<Story3_1_Manager> myManager;
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef bark;

    /// Rests the dog's bark and lets the flock go.
    eng::Sequence Bird();
    static void describe();

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() override;
};

}  // namespace game
