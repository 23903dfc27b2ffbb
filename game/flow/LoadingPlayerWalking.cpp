/*
 * Steps one image through a fixed array of sprites, in a sequence that starts before the first
 * frame and has no end of its own.
 */
#include "game/flow/LoadingPlayerWalking.h"

#include "engine/core/Registry.h"

namespace game {

void LoadingPlayerWalking::beforeFirstFrame() { startSequence(Walking(), "Walking"); }

eng::Sequence LoadingPlayerWalking::Walking() {
    // The remainder keeps the index inside the array: after 7 comes (7 + 1) % 8 = 0.
    for (int counter = 1;; counter = (counter + 1) % kFrames) {
        player->setSprite(sprites[static_cast<size_t>(counter)]);
        co_await eng::waitSeconds(kFrameSeconds);
    }
}

void LoadingPlayerWalking::describe() {
    eng::ComponentRegistry::instance()
        .component<LoadingPlayerWalking>("LoadingPlayerWalking")
        .field("sprites", &LoadingPlayerWalking::sprites)
        .field("player", &LoadingPlayerWalking::player);
}

}  // namespace game
