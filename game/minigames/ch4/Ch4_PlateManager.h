// The example plate of one stage of the firefly game ("Plate_" and the stage number). When
// shown it lights its fireflies in the stage's order (the demonstration), hands over to the
// game plate ("GamePlate_" and the number) and starts the timer; every frame it checks the
// order the player has lit: wrong clears the plate for another try, right solves the stage.
#pragma once

#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

class Ch4_PlateManager : public eng::Component {
public:
    /// The plate itself (element 0) and its example fireflies (1 and up).
    std::vector<eng::Ref<eng::SceneObject>> slaveFly;
    /// The game plate (element 0) and its touchable fireflies (1 and up).
    std::vector<eng::Ref<eng::SceneObject>> fireFly;
    /// The firefly numbers in the order the player has lit them.
    std::vector<int> list;
    /// How many fireflies are lit on the game plate.
    int touchCount = 0;
    /// 0 a firefly off, 1 a firefly on.
    std::array<eng::SpriteRef, 2> sprites;
    /// The picture that rises and fades in when the stage is solved.
    eng::Ref<eng::Image> successFirefly;
    eng::Ref<eng::Animator> exampleAnim;
    eng::AudioClipRef on, nextStage;

    /// Where the success picture rests, and how high it rises.
    static constexpr float kSuccessRestY = -370, kSuccessTopY = -200;
    /// The game plate has left the screen once its x is beyond this.
    static constexpr float kPlateGoneX = 17;

    eng::Sequence Demonstration();
    /// One check of the entered order (a new one starts every frame).
    eng::Sequence Check();

    static void describe();

protected:
    void onEnable() override;
    void onDisable() override;
    void frameTick() override;

private:
    void resetSuccessPicture();
    void collectFireflies();
    void showGamePlate(bool on);
    void setMoveGamePlate(bool on);
    void clearPlate();
    eng::Sequence showSuccess();
    eng::Ref<eng::AudioSource> audio_;
};

}  // namespace game
