#include "game/minigames/ch2/Ch2_Timer.h"

#include "engine/core/Engine.h"

namespace game {

void Ch2_Timer::afterStep() {
    // The result panel stands the game still: the ticking stops after its current pass.
    if (engine().clock().scale() == 0 && _audio) _audio->setLoop(false);
}

eng::Sequence Ch2_Timer::finish() {
    if (_audio) _audio->playOneShot(timerDone);
    empty();
    co_await eng::waitSeconds(1.5);
    isTimerEnded = true;
}

void Ch2_Timer::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch2_Timer>("Ch2_Timer");
    describeTimerFields(b)
        .staticField("myTime", &Ch2_Timer::myTime)
        .staticField("isTimerEnded", &Ch2_Timer::isTimerEnded);
}

}  // namespace game
