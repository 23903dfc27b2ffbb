/*
 * Runs one stage from demonstration to success. Enabling the plate gathers both sets of fireflies
 * and starts Demonstration(), which plays the manager's orderList, reveals the game plate and
 * starts the timer. Touches then fill list and touchCount, and each frame starts a Check() that
 * compares the entered order once enough fireflies are lit. A wrong order empties the plate; a
 * right one stops the timer, plays the success picture and finally sets isStageClear for the
 * manager.
 */
#include "game/minigames/ch4/Ch4_PlateManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StepPace.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/ch4/Ch4_GameManager.h"
#include "game/minigames/ch4/Ch4_Timer.h"
#include "game/minigames/ch4/Ch4_TouchFireFly.h"

namespace game {
namespace {
constexpr double kBeforeShow = 2.0;
constexpr double kPerFirefly = 1.0;
constexpr double kAfterShow = 1.0;
constexpr double kBeforeGamePlate = 0.8;
constexpr double kBeforeTimer = 1.5;
constexpr double kCheckWait = 1.0;
constexpr double kSuccessStep = 0.02;
constexpr float kSuccessAlphaStep = 0.04f;
constexpr float kSuccessMove = 4;
constexpr double kSuccessHold = 1.0;

Ch4_GameManager* gameManager() {
    eng::SceneObject* o = eng::Engine::current().world().find("Ch4_GameMgr");
    return o ? o->getComponent<Ch4_GameManager>() : nullptr;
}
}  // namespace

void Ch4_PlateManager::onEnable() {
    audio_ = eng::refTo(object().getComponent<eng::AudioSource>());
    collectFireflies();
    touchCount = 0;
    list.clear();
    exampleAnim = eng::refTo(object().getComponent<eng::Animator>());
    resetSuccessPicture();
    startSequence(Demonstration(), "Demonstration");
}

void Ch4_PlateManager::onDisable() { resetSuccessPicture(); }

void Ch4_PlateManager::collectFireflies() {
    slaveFly.clear();
    slaveFly.push_back(object().ref());
    for (const auto& c : object().children()) slaveFly.push_back(c->ref());
    fireFly.clear();
    // The name comes from currentRound, so the round must have moved on before this plate is
    // shown.
    const std::string name = "GamePlate_" + std::to_string(Ch4_GameManager::currentRound);
    eng::SceneObject* plate = engine().world().findPath(name);
    if (!plate) return;
    fireFly.push_back(plate->ref());
    // Numbers follow the child order, as they do in slaveFly, so firefly k on both plates must be
    // the k-th child.
    int k = 1;
    for (const auto& c : plate->children()) {
        fireFly.push_back(c->ref());
        if (auto* fly = c->getComponent<Ch4_TouchFireFly>()) fly->flyIndex = k;
        ++k;
    }
}

void Ch4_PlateManager::resetSuccessPicture() {
    if (!successFirefly) return;
    successFirefly->setColor({1, 1, 1, 0});
    if (auto* rt = successFirefly->object().getComponent<eng::RectTransform>())
        rt->setAnchoredPosition({0, kSuccessRestY});
}

void Ch4_PlateManager::showGamePlate(bool show) {
    for (auto& o : fireFly)
        if (o) o->setActive(show);
}

void Ch4_PlateManager::setMoveGamePlate(bool move) {
    if (fireFly.empty() || !fireFly[0]) return;
    if (auto* anim = fireFly[0]->getComponent<eng::Animator>()) anim->setBool("MoveGamePlate", move);
}

eng::Sequence Ch4_PlateManager::Demonstration() {
    showGamePlate(false);
    co_await eng::waitSeconds(kBeforeShow);
    Ch4_GameManager* gm = gameManager();
    // A copy, because the loop waits between fireflies and must not depend on the manager's list
    // staying unchanged.
    const std::vector<int> order = gm ? gm->orderList : std::vector<int>{};
    for (int k : order) {
        if (audio_) audio_->playOneShot(on);
        if (k >= 1 && static_cast<size_t>(k) < slaveFly.size() && slaveFly[static_cast<size_t>(k)])
            if (auto* sr = slaveFly[static_cast<size_t>(k)]->getComponent<eng::SpriteRenderer>())
                sr->setSprite(sprites[1]);
        co_await eng::waitSeconds(kPerFirefly);
    }
    co_await eng::waitSeconds(kAfterShow);
    showGamePlate(true);
    if ((gm = gameManager())) gm->isFirstStage = true;
    if (exampleAnim) exampleAnim->setTrigger("NextMove");
    co_await eng::waitSeconds(kBeforeGamePlate);
    setMoveGamePlate(true);
    co_await eng::waitSeconds(kBeforeTimer);
    // The manager is looked up again after the waits instead of keeping a raw pointer across them.
    if ((gm = gameManager())) {
        gm->CallTimer();
        gm->showStageLights(true);
    }
}

void Ch4_PlateManager::frameTick() { startSequence(Check(), "Check"); }

void Ch4_PlateManager::clearPlate() {
    touchCount = 0;
    list.clear();
    for (size_t i = 1; i < fireFly.size(); ++i)
        if (fireFly[i])
            if (auto* fly = fireFly[i]->getComponent<Ch4_TouchFireFly>()) fly->switchOff();
}

eng::Sequence Ch4_PlateManager::Check() {
    const int n = Ch4_GameManager::orderSize(Ch4_GameManager::currentRound);
    // A time-out is consumed here, so it sets the loss once.
    if (Ch4_Timer::gameTimer) {
        Ch4_Timer::gameTimer = false;
        if (Ch4_GameManager* gm = gameManager()) gm->gameState = Ch4_GameManager::State::Lose;
        setMoveGamePlate(false);
        co_await eng::nextFrame();
    }
    if (touchCount < n) co_return;
    // Starts as true so that a missing manager or a list that is too short counts as a wrong try.
    // With n = 5, the order 3 1 5 2 4 against the entry 3 1 2 5 4 differs at the third place.
    bool differ = true;
    if (Ch4_GameManager* gm = gameManager();
        gm && gm->orderList.size() >= static_cast<size_t>(n) && list.size() >= static_cast<size_t>(n))
        differ = !std::equal(gm->orderList.begin(), gm->orderList.begin() + n, list.begin());
    // Checks from several frames can be waiting here together. The first to resume sets touchCount
    // to 0, and the others then leave at the next test; putting a firefly out during the wait ends
    // the check in the same way.
    co_await eng::waitSeconds(kCheckWait);
    if (touchCount < n) co_return;  // an earlier check has acted
    if (differ || Ch4_Timer::isTimerEnded) {
        eng::Log::info("Stage Failed.. Retry");
        clearPlate();
        co_return;
    }
    eng::Log::info("Stage Clear");
    if (audio_) audio_->playOneShot(nextStage);
    touchCount = 0;
    setMoveGamePlate(false);
    Ch4_Timer::isTimerEnded = true;  // the timer stops without a loss
    co_await showSuccess();
}

// Raises and fades in the picture until the game plate has slid away, holds it, then plays the
// same number of steps backwards.
eng::Sequence Ch4_PlateManager::showSuccess() {
    auto plateX = [](Ch4_PlateManager& p) {
        // A missing plate counts as gone, so the loop below cannot wait for it for ever.
        return !p.fireFly.empty() && p.fireFly[0] ? p.fireFly[0]->transform().position().x : kPlateGoneX + 1;
    };
    auto step = [](Ch4_PlateManager& p, float alpha, float dy, bool moveOn) {
        if (!p.successFirefly) return;
        eng::Color c = p.successFirefly->color();
        c.a += alpha;
        p.successFirefly->setColor(c);
        if (auto* rt = p.successFirefly->object().getComponent<eng::RectTransform>(); rt && moveOn) {
            const eng::Vec2 at = rt->anchoredPosition();
            rt->setAnchoredPosition({at.x, at.y + dy});
        }
    };
    auto anchoredY = [](Ch4_PlateManager& p) {
        auto* rt = p.successFirefly ? p.successFirefly->object().getComponent<eng::RectTransform>() : nullptr;
        return rt ? rt->anchoredPosition().y : kSuccessRestY;
    };
    // The way back takes as many steps' worth of time as the way up.
    double counted = 0;
    eng::StepPace up(kSuccessStep);
    while (plateX(*this) <= kPlateGoneX) {
        const float n = up.steps();
        // Movement and fade scale with the steps due: 3 steps add 0.12 alpha and 12 units. The
        // height test comes before the move, so the picture may pass the top by part of a move.
        step(*this, kSuccessAlphaStep * n, kSuccessMove * n, anchoredY(*this) < kSuccessTopY);
        counted += n;
        co_await eng::waitSeconds(kSuccessStep);
    }
    co_await eng::waitSeconds(kSuccessHold);
    eng::StepPace back(kSuccessStep);
    while (counted > 0) {
        // Capped at what is left, so counted ends at exactly zero: with 1.5 left and 2 steps due,
        // 1.5 are taken.
        const float n = static_cast<float>(std::min<double>(back.steps(), counted));
        step(*this, -kSuccessAlphaStep * n, -kSuccessMove * n, anchoredY(*this) > kSuccessRestY);
        counted -= n;
        co_await eng::waitSeconds(kSuccessStep);
    }
    co_await eng::waitSeconds(kSuccessHold);
    // Comes last because the manager answers isStageClear by hiding this plate.
    if (Ch4_GameManager* gm = gameManager()) {
        gm->isStageClear = true;
        gm->showStageLights(false);
    }
}

void Ch4_PlateManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch4_PlateManager>("Ch4_PlateManager")
        .field("slaveFly", &Ch4_PlateManager::slaveFly)
        .field("fireFly", &Ch4_PlateManager::fireFly)
        .field("list", &Ch4_PlateManager::list)
        .field("touchCount", &Ch4_PlateManager::touchCount)
        .field("sprites", &Ch4_PlateManager::sprites)
        .field("successFirefly", &Ch4_PlateManager::successFirefly)
        .field("exampleAnim", &Ch4_PlateManager::exampleAnim)
        .field("on", &Ch4_PlateManager::on)
        .field("nextStage", &Ch4_PlateManager::nextStage);
}

}  // namespace game
