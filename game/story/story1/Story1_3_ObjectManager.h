// The river snail "oorong" of "Story1-3": it wobbles where it sits, and a touch from close
// by while the child may walk at event 1 finds it.
#pragma once

#include "engine/core/Component.h"

namespace game {

class Story1_3_GameManager;

class Story1_3_ObjectManager : public eng::Component {
public:
    eng::Ref<Story1_3_GameManager> myManager;

    /// How close (2D distance) "Player (1)" must be for the touch to count.
    static constexpr float kRange = 15;

    /// The wobble: up and down by a hair, forever.
    eng::Sequence Moving();

    static void describe();

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() override;
};

}  // namespace game
