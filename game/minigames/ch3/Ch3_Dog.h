// The dog of the fruit game: a touch makes it bark (while nothing falls and the child
// stands at its spot), which startles the bird; a fruit that lands on it loses the game.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class Ch3_Dog : public eng::Component {
public:
    /// Its animation (the bool "isBark").
    eng::Ref<eng::Animator> barkAnim;
    eng::AudioClipRef bark;

    static constexpr double kBarkSeconds = 0.15;

    static void describe();

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() override;
    void onTriggerEnter(const eng::Collision& c) override { hitByLoad(c); }
    void onContactEnter(const eng::Collision& c) override { hitByLoad(c); }

private:
    eng::Sequence barking();
    void hitByLoad(const eng::Collision& c);
};

}  // namespace game
