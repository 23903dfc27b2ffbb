// The car of the turtle game: its clip "Car_move" drives it along the road towards the
// turtle and over the hole. Whenever the stage changes the clip starts again, so each stage
// has its own car; it stands still while the clock scale is 0 (the stage banner).
#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Ch3_CarMover : public eng::Component {
public:
    /// The car's clip player, read by the turtle game's stage banner.
    static inline eng::Ref<eng::Animation> carAnim;
    /// The last stage of the turtle game seen (-1 before the first frame).
    int stageChecker = -1;

    static constexpr const char* kClip = "Car_move";
    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;
};

}  // namespace game
