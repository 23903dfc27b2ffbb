/*
 * Follows the child by polling her component: while she plays, her stone count drives the gauge
 * and the little figure on it. The first Win or Lose read from her starts the closing sequence,
 * which waits for her jump to finish, lowers her into the water after a loss and then shows the
 * result. Two static flags kept here are shared with the child and the stones, to hold off touches
 * and to stop the stones.
 */
#include "game/minigames/ch1/Ch1_GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StepPace.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/GameIntroCtrl.h"

namespace game {

// A loss leaves this static flag set, and the stones of a new game would stand still.
void Ch1_GameManager::onEnable() { isClearStopStone = false; }

void Ch1_GameManager::beforeFirstFrame() {
    player = eng::refTo(engine().world().find("Player"));
    playerTr = player;
    // The gauge's child is a widget: it walks along the gauge in canvas units, from where the
    // scene puts it.
    if (eng::RectTransform* r =
            stageCharacter ? stageCharacter->object().getComponent<eng::RectTransform>() : nullptr) {
        originX = r->anchoredPosition().x;
        originY = r->anchoredPosition().y;
    }
    hideResultPanel();
    isScreenTouched = false;
    showGauge(false);
    if (!_audio) _audio = eng::refTo(object().getComponent<eng::AudioSource>());
}

void Ch1_GameManager::showGauge(bool on) {
    show(stageCharacter, on);
    show(stageGauge, on);
    show(stageGauge2, on);
    show(stageGauge3, on);
}

void Ch1_GameManager::hideWithResult() { showGauge(false); }

void Ch1_GameManager::frameTick() {
    const Ch1_Player* child = player ? player->getComponent<Ch1_Player>() : nullptr;
    if (GameIntroCtrl::isIntroEnd && gameState == Ch1_Player::GameState::Playing && child) {
        showGauge(true);
        // The child starts on stone 1 with no jump made. On stone 6 she has made 5: the gauge is a
        // third full and the figure stands about 333 units right of its origin.
        const int jumped = child->nowStoneNum - 1;
        if (stageGauge) stageGauge->setFillAmount(static_cast<float>(jumped) / 15);
        if (eng::RectTransform* r =
                stageCharacter ? stageCharacter->object().getComponent<eng::RectTransform>() : nullptr)
            r->setAnchoredPosition({originX + jumped * kGaugeStep, originY});
    }
    // The new state is read after the gauge is drawn, so the gauge still takes in the final jump,
    // whose count goes up in the same step that sets Win.
    if (ended_ || !child) return;
    gameState = child->GetGameState();
    if (gameState != Ch1_Player::GameState::Win && gameState != Ch1_Player::GameState::Lose) return;
    const bool win = gameState == Ch1_Player::GameState::Win;
    eng::Log::info(win ? "GameMgr : Win" : "GameMgr : Lose");
    ended_ = true;
    startSequence(Ending(win), "Ending");
}

eng::Sequence Ch1_GameManager::Ending(bool win) {
    // Win and Lose are usually set at take-off, so this gives the jump time to land.
    co_await eng::waitSeconds(1.5);
    if (win) {
        co_await eng::waitSeconds(1.2);
    } else if (player) {
        const float start = player->transform().position().y;
        eng::StepPace pace(kSinkWait);
        // Sinking 0.3 units at 0.003 a step takes about 100 steps of 0.02 seconds, some 2 seconds
        // in all.
        while (player && player->transform().position().y >= start - kSinkDepth) {
            eng::Vec3 p = player->transform().position();
            p.y -= kSinkStep * pace.steps();
            player->transform().setPosition(p);
            co_await eng::waitSeconds(kSinkWait);
        }
    }
    co_await eng::waitSeconds(0.3);
    ShowResult(win);
}

void Ch1_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch1_GameManager>("Ch1_GameManager");
    describeResultFields(b)
        .staticField("isScreenTouched", &Ch1_GameManager::isScreenTouched)
        .staticField("isClearStopStone", &Ch1_GameManager::isClearStopStone)
        .field("gameState", &Ch1_GameManager::gameState)
        .field("player", &Ch1_GameManager::player)
        .field("playerTr", &Ch1_GameManager::playerTr)
        .field("stageGauge", &Ch1_GameManager::stageGauge)
        .field("stageGauge2", &Ch1_GameManager::stageGauge2)
        .field("stageGauge3", &Ch1_GameManager::stageGauge3)
        .field("stageCharacter", &Ch1_GameManager::stageCharacter)
        .field("originX", &Ch1_GameManager::originX)
        .field("originY", &Ch1_GameManager::originY);
}

}  // namespace game
