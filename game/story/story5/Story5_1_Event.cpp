/*
 * Holds each of the scene's two talks back by a lead-in of 1.5 s, after stopping the child's walk
 * at stage 0; later stages end at once.
 */
#include "game/story/story5/Story5_1_Event.h"

#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
constexpr double kLeadIn = 1.5;
}  // namespace

eng::Sequence Story5_1_Event::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
            stopWalking();
            co_await leadIn(kLeadIn);
            break;
        case 1:
            co_await leadIn(kLeadIn);
            break;
        default:
            break;
    }
}

void Story5_1_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story5_1_Event>("Story5_1_Event");
    describeShared(b);
}

}  // namespace game
