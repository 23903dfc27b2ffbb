// A stepping stone that stays where it is.
#pragma once

#include "game/minigames/ch1/Ch1_Stone.h"

namespace game {

class Ch1_NormalStone : public Ch1_Stone {
public:
    static void describe();

protected:
    Kinds kind() const override { return Kinds::Normal; }
};

}  // namespace game
