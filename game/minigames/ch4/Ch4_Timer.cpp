/*
 * Drains until the time is used up or isTimerEnded is set from outside, then marks the timer as
 * ended.
 */
#include "game/minigames/ch4/Ch4_Timer.h"

#include "engine/core/Engine.h"

namespace game {

void Ch4_Timer::resetFlags() {
    StageTimer::resetFlags();
    gameTimer = false;
}

bool Ch4_Timer::keepDraining() { return myTime < time && !isTimerEnded; }

eng::Sequence Ch4_Timer::finish() {
    // An early stop arrives with myTime still below time, so gameTimer stays false and the plate's
    // Check() sees no loss.
    if (myTime >= time) {
        if (_audio) _audio->playOneShot(timerDone);
        empty();
        gameTimer = true;
    }
    isTimerEnded = true;
    co_return;
}

void Ch4_Timer::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch4_Timer>("Ch4_Timer");
    describeTimerFields(b)
        .staticField("myTime", &Ch4_Timer::myTime)
        .staticField("isTimerEnded", &Ch4_Timer::isTimerEnded)
        .staticField("gameTimer", &Ch4_Timer::gameTimer);
}

}  // namespace game
