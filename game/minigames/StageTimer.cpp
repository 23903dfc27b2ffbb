/*
 * Counts down a stage as a sequence. A late tick that finds the request flag raised clears the
 * flags, starts the drain and lowers the flag again; the drain then hands over to the subclass's
 * finish().
 */
#include "game/minigames/StageTimer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StepPace.h"

namespace game {

void StageTimer::resetFlags() {
    elapsed() = 0;
    ended() = false;
}

void StageTimer::beforeFirstFrame() {
    time = stageSeconds();
    resetFlags();
    if (!_audio) _audio = eng::refTo(object().getComponent<eng::AudioSource>());
}

void StageTimer::lateTick() {
    if (!requested()) return;
    resetFlags();
    startSequence(RunTimer(), "RunTimer");
    requested() = false;
}

void StageTimer::empty() {
    if (image) image->setFillAmount(0);
}

eng::Sequence StageTimer::RunTimer() {
    if (_audio) {
        _audio->setClip(timerOn);
        _audio->setLoop(true);
        _audio->play();
    }
    eng::StepPace pace(kStepSeconds);
    while (keepDraining()) {
        // With a time of 10 seconds, 2.5 elapsed seconds leave a fill of 0.75.
        if (image) image->setFillAmount(1 - elapsed() / time);
        elapsed() += pace.frameTime();
        co_await eng::waitSeconds(kStepSeconds);
        afterStep();
    }
    if (_audio) {
        _audio->stop();
        _audio->setLoop(false);
    }
    co_await finish();
}

}  // namespace game
