// The manager of the stream game ("Chapter1-2"): the progress gauge with its little child at
// the top of the screen, and the closing sequences for a win (the child safe on the far bank)
// and a loss (the child sinking a little in the water) before the result panel.
#pragma once

#include "engine/ui/Image.h"
#include "game/minigames/MiniGameManager.h"
#include "game/minigames/ch1/Ch1_Player.h"

namespace game {

class Ch1_GameManager : public MiniGameManager {
public:
    /// A jump, a camera move or the end of the game is under way: touches are ignored.
    static inline bool isScreenTouched = false;
    /// The child has fallen into the water: every stone stops.
    static inline bool isClearStopStone = false;

    Ch1_Player::GameState gameState = Ch1_Player::GameState::Playing;
    eng::Ref<eng::SceneObject> player;
    eng::Ref<eng::SceneObject> playerTr;
    eng::Ref<eng::Image> stageGauge, stageGauge2, stageGauge3, stageCharacter;
    float originX = -500;
    float originY = 0;

    /// Gauge width in pixels over the fifteen jumps: 1000 / 15.
    static constexpr float kGaugeStep = 1000.0f / 15.0f;
    static constexpr float kSinkStep = 0.003f, kSinkDepth = 0.3f;
    static constexpr double kSinkWait = 0.02;

    int chapter() const override { return 1; }
    static void describe();

protected:
    void onEnable() override;
    void beforeFirstFrame() override;
    void frameTick() override;
    void hideWithResult() override;

private:
    eng::Sequence Ending(bool win);
    void showGauge(bool on);
    bool ended_ = false;
};

}  // namespace game
