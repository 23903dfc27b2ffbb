// The normal mole of the mole game (1 s above ground). Marked as the turtle in the scene,
// it is 남생이: touching it ends the play at once and does not count as a catch.
#pragma once

#include "game/minigames/ch2/Ch2_Mole.h"

namespace game {

class Ch2_NormalMole : public Ch2_Mole {
public:
    /// Played when the turtle is touched.
    eng::AudioClipRef namSaeng;

    static void describe();

protected:
    float kindExistTime() const override { return 1.0f; }
    float kindMoveSpeed() const override { return 24; }
    bool canBeTurtle() const override { return true; }
    void playTurtleSound() override;
};

}  // namespace game
