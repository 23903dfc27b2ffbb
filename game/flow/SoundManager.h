// A holder for a scene's sounds: it has no behaviour of its own; its object carries the
// audio sources that other components use.
#pragma once

#include "engine/core/Component.h"

namespace game {

class SoundManager : public eng::Component {
public:
    static void describe();
};

}  // namespace game
