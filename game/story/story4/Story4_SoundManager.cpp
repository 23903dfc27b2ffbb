/*
 * Keeps the frog calling for as long as its sequence runs, which starts before the first frame.
 * Each turn waits for the current call to end, pauses, then plays it again.
 */
#include "game/story/story4/Story4_SoundManager.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {
namespace {
constexpr double kPoll = 0.2;
constexpr double kPause = 3.0;
}  // namespace

void Story4_SoundManager::beforeFirstFrame() {
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
    startSequence(frogSound(), "frogSound");
}

eng::Sequence Story4_SoundManager::frogSound() {
    while (true) {
        while (frog && frog->isPlaying()) co_await eng::waitSeconds(kPoll);
        // The end of a call is noticed up to 0.2 s late, and a frog silent at the start also waits
        // 3 s first.
        co_await eng::waitSeconds(kPause);
        if (frog) frog->play();
    }
}

void Story4_SoundManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Story4_SoundManager>("Story4_SoundManager")
        .field("frog", &Story4_SoundManager::frog)
        .field("bug", &Story4_SoundManager::bug)
        .field("_audio", &Story4_SoundManager::_audio);
}

}  // namespace game
