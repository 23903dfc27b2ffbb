// Ch2_Timer: the 30-second timer of the mole game: it stops looping its clip while the game stands
// still, and reports the end 1.5 s after the time has run out.
#pragma once

#include "game/minigames/StageTimer.h"

namespace game {

class Ch2_Timer : public StageTimerOf<Ch2_Timer, 2> {
public:
    static inline float myTime = 0;
    static inline bool isTimerEnded = false;

    static constexpr float kStageSeconds = 30;
    static void describe();

protected:
    void afterStep() override;
    eng::Sequence finish() override;
};

}  // namespace game
