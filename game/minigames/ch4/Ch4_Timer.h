// Ch4_Timer: the 20-second timer of the firefly game: the game may stop it early through
// isTimerEnded; gameTimer tells a time-out from such a stop.
#pragma once

#include "game/minigames/StageTimer.h"

namespace game {

class Ch4_Timer : public StageTimerOf<Ch4_Timer, 4> {
public:
    static inline float myTime = 0;
    static inline bool isTimerEnded = false;
    /// The time ran out (as opposed to a stop from the game).
    static inline bool gameTimer = false;

    static constexpr float kStageSeconds = 20;
    static void describe();

protected:
    void resetFlags() override;
    bool keepDraining() override;
    eng::Sequence finish() override;
};

}  // namespace game
