// The night riverside's sounds: a frog that calls again 3 s after its last call has ended,
// and the bugs, which play as the scene sets them.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace game {

class Story4_SoundManager : public eng::Component {
public:
    eng::Ref<eng::AudioSource> frog, bug;
    eng::Ref<eng::AudioSource> _audio;

    eng::Sequence frogSound();

    static void describe();

protected:
    void beforeFirstFrame() override;
};

}  // namespace game
