/*
 * Registers the shared mole fields plus `namSaeng`, and plays that clip once if the object has an
 * audio source.
 */
#include "game/minigames/ch2/Ch2_NormalMole.h"

namespace game {

void Ch2_NormalMole::playTurtleSound() {
    if (auto* audio = object().getComponent<eng::AudioSource>()) audio->playOneShot(namSaeng);
}

void Ch2_NormalMole::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch2_NormalMole>("Ch2_NormalMole");
    describeMoleFields(b).field("namSaeng", &Ch2_NormalMole::namSaeng);
}

}  // namespace game
