// When and where the mole game's creatures come out: a fixed table by whole seconds of the
// stage timer, and the head test that decides whether a touch is on a creature.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace game {

class Ch2_Schedule {
public:
    /// One creature: a copy of template `mole` placed at hole `hole`.
    struct Placement {
        int mole;
        int hole;
    };

    /// The creatures placed when the timer's whole second becomes `second` (empty for the
    /// seconds without an entry, odd seconds and from the 30th second on).
    static std::span<const Placement> at(int second);
    /// The whole second of the stage timer, truncated towards zero.
    static int wholeSecond(float myTime) { return static_cast<int>(myTime); }

    /// Whether world point `p` is on a creature's head: above its hole's rim `initHead`, no
    /// higher than the head's top (`y` + `offset`), and strictly within 0.2 × the capsule's
    /// width of its x.
    static bool isOnHead(eng::Vec2 p, float initHead, eng::Vec2 creature, float offset, float capsuleWidth) {
        const float half = 0.2f * capsuleWidth;
        return p.y > initHead && p.y <= creature.y + offset && p.x > creature.x - half && p.x < creature.x + half;
    }
};

}  // namespace game
