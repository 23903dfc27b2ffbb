// The frogs of the firefly game: one call every 20 s of real time from the first frame.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class Ch4_FrogSound : public eng::Component {
public:
    eng::AudioClipRef frog;

    eng::Sequence croak();

    static void describe();

protected:
    void beforeFirstFrame() override { startSequence(croak(), "croak"); }
};

}  // namespace game
