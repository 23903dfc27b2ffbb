// The slow mole of the mole game, the slow one: it stays up for 1.4 s.
#pragma once

#include "game/minigames/ch2/Ch2_Mole.h"

namespace game {

class Ch2_SlowMole : public Ch2_Mole {
public:
    static void describe();

protected:
    float kindExistTime() const override { return 1.4f; }
    float kindMoveSpeed() const override { return 15; }
};

}  // namespace game
