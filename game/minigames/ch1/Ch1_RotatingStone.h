// A stepping stone that turns to point another way every second (down, right, up, left);
// only a jump made while it points right goes on across the stream.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/ch1/Ch1_Stone.h"

namespace game {

class Ch1_RotatingStone : public Ch1_Stone {
public:
    enum class Direction { Left = 0, Down = 1, Right = 2, Up = 3 };

    Direction stoneDirection = Direction::Left;
    /// One picture per direction, by the direction's number.
    std::vector<eng::SpriteRef> stoneByDegree;
    eng::Ref<eng::SpriteRenderer> myRenderer;

    static constexpr float kTurnSeconds = 1.0f;
    static void describe();

protected:
    Kinds kind() const override { return Kinds::Rotating; }
    void beforeFirstFrame() override;

private:
    eng::Sequence Turn();
    void point(Direction d);
};

}  // namespace game
