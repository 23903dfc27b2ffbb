/*
 * Steps the firefly game through its rounds by watching flags each frame: the end of the intro
 * starts the first banner, and a solved round draws the next order, hides the old plate and starts
 * the next banner. startStage() shows the plate of currentRound, whose demonstration reads
 * orderList, so the order must be drawn before that. After round 4 the round becomes 5, which
 * counts as a win; a win or a loss starts the ending once.
 */
#include "game/minigames/ch4/Ch4_GameManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch4/Ch4_Timer.h"

namespace game {

int Ch4_GameManager::orderSize(int stage) {
    static constexpr int sizes[] = {5, 6, 7, 6};
    return stage >= 1 && stage <= 4 ? sizes[stage - 1] : 100;
}

int Ch4_GameManager::numberBound(int stage) {
    static constexpr int bounds[] = {10, 10, 17, 26};
    return stage >= 1 && stage <= 4 ? bounds[stage - 1] : 0;
}

void Ch4_GameManager::RandomOrderGenerator(int stage) {
    orderList.clear();
    if (stage < 1 || stage > 4) return;
    const size_t n = static_cast<size_t>(orderSize(stage));
    // Repeats are thrown away and drawn again, so the range must hold at least n numbers or the
    // loop never ends: stage 1 takes 5 of the 9 numbers 1 to 9.
    while (orderList.size() < n) {
        const int k = eng::Random::range(1, numberBound(stage));
        if (std::find(orderList.begin(), orderList.end(), k) == orderList.end()) orderList.push_back(k);
    }
}

void Ch4_GameManager::onCreate() {
    // The round is static and outlives this object, so a new game has to set it back.
    currentRound = 1;
    RandomOrderGenerator(currentRound);
}

void Ch4_GameManager::beforeFirstFrame() {
    isFirstStage = false;
    isStageClear = false;
    gameState = State::Playing;
    endingStarted_ = false;
    showStageLights(false);
    show(timerImage, false);
    hideResultPanel();
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
}

void Ch4_GameManager::showStageLights(bool on) {
    for (auto& light : stageLights) show(light, on);
}

void Ch4_GameManager::frameTick() {
    if (GameIntroCtrl::isIntroEnd && !isFirstStage) {
        isFirstStage = true;
        startSequence(stageBanner(currentRound), "RevealStageNum");
    }
    if (isStageClear) {
        if (currentRound <= 3) {
            // Cleared first so that one solved stage advances the round once; the old plate is
            // hidden before currentRound moves on, as the round is its index.
            isStageClear = false;
            RandomOrderGenerator(currentRound + 1);
            show(plateArray[static_cast<size_t>(currentRound)], false);
            ++currentRound;
            startSequence(stageBanner(currentRound), "RevealStageNum");
        } else if (currentRound == 4) {
            currentRound = 5;
        }
    }
    if (currentRound == 5) gameState = State::Win;
    if ((gameState == State::Win || gameState == State::Lose) && !endingStarted_) {
        endingStarted_ = true;
        startSequence(Ending(), "Ending");
    }
}

eng::Sequence Ch4_GameManager::stageBanner(int stage) {
    if (stage >= 2) co_await eng::waitSeconds(kBannerDelaySeconds);
    co_await RevealStageNum(stage);
}

void Ch4_GameManager::startStage(int) {
    // The argument is ignored; currentRound picks the plate.
    if (currentRound >= 1 && currentRound <= 4) show(plateArray[static_cast<size_t>(currentRound)], true);
}

eng::Sequence Ch4_GameManager::Ending() {
    co_await eng::waitSeconds(kPanelDelaySeconds);
    ShowResult(gameState == State::Win);
}

void Ch4_GameManager::clearTimerFlags() {
    Ch4_Timer::isTimerEnded = false;
    Ch4_Timer::gameTimer = false;
}

void Ch4_GameManager::describe() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.enumeration<State>(
        "Ch4_GameManager.State",
        {{"Playing", State::Playing}, {"Win", State::Win}, {"Lose", State::Lose}, {"Nothing", State::Nothing}});
    auto b = registry.component<Ch4_GameManager>("Ch4_GameManager");
    describeTimedFields(b)
        .staticField("currentRound", &Ch4_GameManager::currentRound)
        .field("orderList", &Ch4_GameManager::orderList)
        .field("plateArray", &Ch4_GameManager::plateArray)
        .field("isFirstStage", &Ch4_GameManager::isFirstStage)
        .field("isStageClear", &Ch4_GameManager::isStageClear)
        .field("gameState", &Ch4_GameManager::gameState)
        .field("stageLights", &Ch4_GameManager::stageLights);
}

}  // namespace game
