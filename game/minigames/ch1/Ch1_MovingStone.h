// A stepping stone that slides to and fro between 1 unit left and 2.5 units right of where it
// starts, at 3 units a second, and carries the child standing on it.
#pragma once

#include "engine/core/Math.h"
#include "game/minigames/ch1/Ch1_Stone.h"

namespace game {

class Ch1_MovingStone : public Ch1_Stone {
public:
    float initXPos = 0;
    /// The current target of the slide.
    eng::Vec2 pos{};
    float moveSpeed = 3;
    /// Sliding towards larger x.
    bool mover = false;
    /// x is at least initXPos - 0.5.
    bool overMiddle = false;

    static constexpr float kFirstStep = 1.0f, kTravel = 3.5f, kMiddleOffset = 0.5f;
    static void describe();

protected:
    Kinds kind() const override { return Kinds::Moving; }
    void beforeFirstFrame() override;
    void physicsTick() override;
    void onContactEnter(const eng::Collision& c) override { carry(c); }
    void onContactStay(const eng::Collision& c) override { carry(c); }

private:
    void carry(const eng::Collision& c);
};

}  // namespace game
