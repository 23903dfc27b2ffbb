/*
 * Opens the scene's single talk: stage 0 stops the walk and passes to the shared lead-in with 1.5
 * s, and any other stage ends at once. setUp finds the child by name.
 */
#include "game/story/story4/Story4_2_Event.h"

#include "engine/core/Engine.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {

void Story4_2_Event::setUp() {
    if (eng::SceneObject* p = engine().world().find("Player")) playerTr = p->ref();
}

eng::Sequence Story4_2_Event::ProlongDialogue(int stage) {
    if (stage != 0) co_return;
    stopWalking();
    co_await leadIn(1.5);
}

void Story4_2_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story4_2_Event>("Story4_2_Event");
    describeShared(b);
    b.field("playerTr", &Story4_2_Event::playerTr);
}

}  // namespace game
