// Every tap answers in the mini-games too: while the clock stands (the countdown after the
// title card, a stage banner, the wait before the result panel) a tap on the game, which
// cannot act then, plays the gentle "not now" sound. Taps on the user interface (the title
// card, the result panel) are answered there.
#pragma once

#include "engine/core/Component.h"

namespace game {

class PausedGameTap : public eng::Component {
public:
    static void describe();

protected:
    void frameTick() override;
};

}  // namespace game
