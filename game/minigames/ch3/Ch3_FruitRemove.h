// The ground of the fruit game: a fruit or the turtle that lands on it loses the game a
// second later.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

class Ch3_FruitRemove : public eng::Component {
public:
    eng::AudioClipRef sound;

    static constexpr double kLoseDelay = 1.0;

    static void describe();

protected:
    void onContactEnter(const eng::Collision& c) override { landed(c); }
    void onTriggerEnter(const eng::Collision& c) override { landed(c); }

private:
    void landed(const eng::Collision& c);
    eng::Sequence loseLater();
};

}  // namespace game
