// The cornfield's sounds: the cicadas and the bugs in the corn, and the one-shot clips of
// its events (a touch that found something, a keepsake).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Story2_SoundManager : public eng::Component {
public:
    eng::Ref<eng::AudioSource> bug, cicada;
    eng::Ref<eng::AudioSource> _audio;
    eng::AudioClipRef objectTouched, objectGain;

    /// Starts both ambient sounds looping (`stop` false) or stops them (`stop` true).
    void playAmbient(bool stop);
    /// Plays a one-shot clip on its own source.
    void playOnce(const eng::AudioClipRef& clip);

    static void describe();

protected:
    void beforeFirstFrame() override;
};

}  // namespace game
