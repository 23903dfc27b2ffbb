/*
 * Closes the turtle game's countdown and reports it through isTimerEnded, which the manager polls
 * each frame.
 */
#include "game/minigames/ch0/Ch0_Timer.h"

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "game/minigames/MiniGameManager.h"

namespace game {

eng::Sequence Ch0_Timer::finish() {
    if (_audio) _audio->playOneShot(timerDone);
    const MiniGameManager* game = engine().world().findComponent<MiniGameManager>();
    if (!game || !game->stageCompleted()) {
        engine().clock().setScale(0);
        // Counts real time, because a wait in game time would not end with the clock at 0.
        co_await eng::waitRealSeconds(1);
    }
    empty();
    isTimerEnded = true;
}

void Ch0_Timer::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch0_Timer>("Ch0_Timer");
    describeTimerFields(b).field("myTime", &Ch0_Timer::myTime).staticField("isTimerEnded", &Ch0_Timer::isTimerEnded);
}

}  // namespace game
