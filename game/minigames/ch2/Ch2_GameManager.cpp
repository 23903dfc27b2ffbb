/*
 * Runs one round of the mole game. Once the intro has ended, frameTick starts the timer, releases
 * creatures by the timer's whole second and watches isTimerEnded, which a touched turtle also
 * sets. Creatures report back through the statics nowCaughtMole and touchedFrame, so the manager
 * keeps no references to its copies. When state leaves Playing, both ticks return at once and
 * Ending brings up the result.
 */
#include "game/minigames/ch2/Ch2_GameManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch2/Ch2_Mole.h"
#include "game/minigames/ch2/Ch2_Schedule.h"
#include "game/minigames/ch2/Ch2_Timer.h"

namespace game {

void Ch2_GameManager::onCreate() { engine().clock().setScale(1); }

void Ch2_GameManager::beforeFirstFrame() {
    // -1 stands for no second applied yet. The catch count below is static and outlives the
    // manager, so each game has to zero it.
    updateController = -1;
    nowCaughtMole = 0;
    isGameStart = false;
    state = GameState::Playing;
    show(caughtObject, false);
    show(timerImage, false);
    hideResultPanel();
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
}

void Ch2_GameManager::frameTick() {
    if (state != GameState::Playing) return;
    if (GameIntroCtrl::isIntroEnd && !isGameStart) {
        CallTimer();
        isGameStart = true;
        show(caughtObject, true);
    }
    if (isGameStart) {
        applySchedule();
        if (caughtText) caughtText->setText(std::to_string(nowCaughtMole) + " / 20");
    }
    if (Ch2_Timer::isTimerEnded) {
        // Twenty catches succeed and 19 fail, however the timer came to its end. Leaving Playing
        // here also keeps the next frame from starting Ending again.
        state = nowCaughtMole >= kCatchesToWin ? GameState::Success : GameState::Fail;
        show(screenImage, true);
        startSequence(Ending(), "Ending");
    }
}

void Ch2_GameManager::applySchedule() {
    const int s = Ch2_Schedule::wholeSecond(Ch2_Timer::myTime);
    // The whole second stays the same over many frames; without this return its creatures would be
    // copied again on each of them.
    if (s == updateController) return;
    updateController = s;
    auto& world = engine().world();
    for (auto p : Ch2_Schedule::at(s)) {
        // An index outside the list makes at throw, while an empty reference merely skips its
        // entry.
        const auto& tmpl = moles.at(static_cast<size_t>(p.mole));
        const auto& hole = holes.at(static_cast<size_t>(p.hole));
        if (!tmpl || !hole) continue;
        // The copy has to start exactly at the hole, because Ch2_Mole finds its hole number by
        // comparing its start position with the emerge points.
        eng::SceneObject& copy = world.instantiate(*tmpl, hole->transform().position());
        copy.transform().setRotationZ(0);
        copy.setActive(true);  // the templates wait in the scene switched off
    }
}

// After every creature has looked at this frame's touches: a touch that began on none of
// their heads answers with the earth's pat.
void Ch2_GameManager::lateTick() {
    if (state != GameState::Playing || !isGameStart || Ch2_Timer::isTimerEnded) return;
    auto& input = engine().input();
    if (!missed || !_audio || input.isPointerOverWidget()) return;
    // A creature that took a touch has stamped this frame's number, which silences the pat for the
    // frame's other touches too.
    if (Ch2_Mole::touchedFrame == engine().clock().frameCount()) return;
    for (int i = 0; i < input.touchCount(); ++i)
        if (input.touch(i).phase == eng::TouchPhase::Began) {
            _audio->playOneShot(missed);
            return;
        }
}

eng::Sequence Ch2_GameManager::Ending() {
    co_await eng::waitRealSeconds(kPanelDelaySeconds);
    hideWithResult();
    ShowResult(state == GameState::Success);
}

void Ch2_GameManager::hideWithResult() {
    show(timerImage, false);
    show(caughtObject, false);
}

void Ch2_GameManager::clearTimerFlags() { Ch2_Timer::isTimerEnded = false; }

void Ch2_GameManager::onRetry() { eng::Log::info("retry"); }

void Ch2_GameManager::describe() {
    auto& registry = eng::ComponentRegistry::instance();
    registry.enumeration<GameState>("Ch2_GameManager.GameState", {{"Playing", GameState::Playing},
                                                                  {"Success", GameState::Success},
                                                                  {"Fail", GameState::Fail},
                                                                  {"Nothing", GameState::Nothing}});
    auto b = eng::ComponentRegistry::instance().component<Ch2_GameManager>("Ch2_GameManager");
    describeTimedFields(b)
        .field("moles", &Ch2_GameManager::moles)
        .field("holes", &Ch2_GameManager::holes)
        .staticField("nowCaughtMole", &Ch2_GameManager::nowCaughtMole)
        .field("updateController", &Ch2_GameManager::updateController)
        .field("isGameStart", &Ch2_GameManager::isGameStart)
        .field("state", &Ch2_GameManager::state)
        .field("caughtText", &Ch2_GameManager::caughtText)
        .field("caughtObject", &Ch2_GameManager::caughtObject)
        .field("missed", &Ch2_GameManager::missed);
}

}  // namespace game
