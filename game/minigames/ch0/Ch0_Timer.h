// Ch0_Timer: the 10-second timer of the turtle-hiding game: when the time runs out before the
// turtle is hidden, it stands the game still for a second of real time before it reports the end.
#pragma once

#include "game/minigames/StageTimer.h"

namespace game {

class Ch0_Timer : public StageTimerOf<Ch0_Timer, 0> {
public:
    float myTime = 0;
    static inline bool isTimerEnded = false;

    static constexpr float kStageSeconds = 10;
    static void describe();

protected:
    eng::Sequence finish() override;
};

}  // namespace game
