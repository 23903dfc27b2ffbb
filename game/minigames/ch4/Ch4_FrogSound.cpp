/*
 * Repeats one call in an endless sequence, looking up the audio source on every pass, so a missing
 * source skips the sound but not the wait.
 */
#include "game/minigames/ch4/Ch4_FrogSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace game {

eng::Sequence Ch4_FrogSound::croak() {
    while (true) {
        if (auto* source = object().getComponent<eng::AudioSource>()) source->playOneShot(frog);
        co_await eng::waitRealSeconds(20);
    }
}

void Ch4_FrogSound::describe() {
    eng::ComponentRegistry::instance().component<Ch4_FrogSound>("Ch4_FrogSound").field("frog", &Ch4_FrogSound::frog);
}

}  // namespace game
