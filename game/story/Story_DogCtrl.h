// The companion dog: trails the child along the child's own waypoints in the scenes where
// it follows, and stops when the child's walk ends.
#pragma once

#include <deque>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace game {

class Story_DogCtrl : public eng::Component {
public:
    std::string sceneName;
    eng::Ref<eng::SceneObject> A_star;
    std::deque<eng::Vec2> myQueue;
    eng::Vec3 myPos{};
    eng::Vec2 myDestination{};
    int qLen = 0;
    float speed = 10;
    int interval = 6;
    eng::Ref<eng::Animator> playerAnim;

    void Follow2Player();
    /// A touch on the dog (the flock scene's monologue).
    void Clicked();
    /// The scenes in which the dog follows the child.
    static bool follows(const std::string& scene);

    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;
    void onObjectTouch() override { Clicked(); }
};

}  // namespace game
