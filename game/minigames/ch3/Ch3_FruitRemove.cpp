/*
 * Makes a fruit or turtle that reaches the ground play a sound at once and lose the game after
 * `kLoseDelay`.
 */
#include "game/minigames/ch3/Ch3_FruitRemove.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/minigames/ch3/Ch3_GameManager.h"

namespace game {

void Ch3_FruitRemove::landed(const eng::Collision& c) {
    if (c.otherTag != "FRUIT" && c.otherTag != "NAMSAENG") return;
    if (auto* audio = object().getComponent<eng::AudioSource>()) audio->playOneShot(sound);
    startSequence(loseLater(), "loseLater");
}

eng::Sequence Ch3_FruitRemove::loseLater() {
    co_await eng::waitSeconds(kLoseDelay);
    // The game may have been decided during the wait. Writing `Lost` over `Shown` would make the
    // manager show the result a second time.
    if (Ch3_GameManager::isClear == Ch3_GameManager::Playing) Ch3_GameManager::isClear = Ch3_GameManager::Lost;
}

void Ch3_FruitRemove::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch3_FruitRemove>("Ch3_FruitRemove")
        .field("sound", &Ch3_FruitRemove::sound);
}

}  // namespace game
