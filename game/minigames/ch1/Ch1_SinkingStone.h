// A stepping stone that its own animation sinks and brings up again: it counts as sunk while
// the animation has its picture switched off.
#pragma once

#include "game/minigames/ch1/Ch1_Stone.h"

namespace game {

class Ch1_SinkingStone : public Ch1_Stone {
public:
    enum class State { Notsank = 0, Sank = 1 };

    State stoneState = State::Notsank;

    static constexpr float kPollSeconds = 0.02f;
    static void describe();

protected:
    Kinds kind() const override { return Kinds::Sinking; }
    void beforeFirstFrame() override;

private:
    eng::Sequence Watch();
};

}  // namespace game
