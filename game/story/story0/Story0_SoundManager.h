// The prologue's sounds: two bird songs and the one-shot clips of its events.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Story0_SoundManager : public eng::Component {
public:
    eng::Ref<eng::AudioSource> bird1, bird2;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef carArrive, carDepart, objectGain, walk;

    static void describe();

protected:
    void beforeFirstFrame() override;
};

}  // namespace game
