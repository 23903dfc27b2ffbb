// The title card of every mini-game: it holds the game scene paused (clock scale 0) until
// the player touches it, then counts three seconds down in real time with big numerals,
// shows the start sign, and releases the game (clock scale 1, isIntroEnd) before it removes
// itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class GameIntroCtrl : public eng::Component {
public:
    eng::Ref<eng::Text> title;
    eng::Ref<eng::Image> description;
    eng::Ref<eng::Image> image;
    /// The card has been touched; the countdown starts once only.
    bool isClicked = false;
    /// Shown while the countdown runs.
    eng::Ref<eng::Text> count;
    bool isCount = false;
    /// Seconds of real time left on the countdown.
    float countDown = 3;
    /// The numerals: element 2 while two or more whole seconds are left, 1 while one is, 0 below.
    std::vector<eng::Ref<eng::SceneObject>> images;
    /// The start sign.
    eng::Ref<eng::SceneObject> start;
    /// False from the moment a title card starts until it releases the game; game managers
    /// wait for it before their first stage. Outlives the card.
    static bool isIntroEnd;

    /// Real-time waits of the release: eleven steps of the start sign, then a last pause.
    static constexpr float kTouchSettleSeconds = 0.2f;
    static constexpr float kStartStepSeconds = 0.1f;
    static constexpr int kStartSteps = 11;
    static constexpr float kLastPauseSeconds = 1.0f;

    /// Bound to the card's button: starts Prolong.
    void CountDownStart();
    static void describe();

protected:
    void beforeFirstFrame() override;
    void frameTick() override;

private:
    eng::Sequence Prolong();
    eng::Sequence PrintStart();
    static void show(eng::SceneObject* o, bool on);
};

}  // namespace game
