// The child the player guides: turns the path finder's waypoint queue into the walking
// animation, plays footsteps, and hands a touch on the child to the story's touch rules.
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace game {

class Player : public eng::Component {
public:
    eng::Vec3 myPos{};
    eng::Ref<eng::SceneObject> aStar;
    eng::Ref<eng::Animator> playerAnim;
    bool isPlaying = false;

    /// The footstep sequence: at most one footstep every 0.5 s of game time.
    eng::Sequence WalkingSoundPlay();

    /// What a touch on the child does in the active scene (the story's rule table). Empty:
    /// nothing.
    static std::function<void()> touchRule;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;
    void onObjectTouch() override;
};

}  // namespace game
