// The camera tours of the story scenes: the camera glides along x to a point, its story
// camera resting meanwhile, until its x rounded to a whole number is the point's.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Moves `camera` towards `target` every 0.02 s of game time, at the pace of a step of
/// `speed` × 1/60 s every other frame at 60 frames a second (eng::StepPace), until
/// their x, rounded to whole numbers (halves to the even number), agree. Ends at once when
/// the camera is gone.
eng::Sequence glideCameraTo(eng::Ref<eng::SceneObject> camera, eng::Vec3 target, float speed);

}  // namespace game
