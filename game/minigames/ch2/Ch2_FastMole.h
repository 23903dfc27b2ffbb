// The fast mole of the mole game, the quick one: up and down again in 0.6 s.
#pragma once

#include "game/minigames/ch2/Ch2_Mole.h"

namespace game {

class Ch2_FastMole : public Ch2_Mole {
public:
    static void describe();

protected:
    float kindExistTime() const override { return 0.6f; }
    float kindMoveSpeed() const override { return 33; }
};

}  // namespace game
