#include "game/dialogue/NPC_for_test_Dialogue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

void NPC_for_test_Dialogue::onCreate() {
    numOfDialogueCnt = 0;
    auto& world = engine().world();
    player = eng::refTo(world.findWithTag("PLAYER"));
    // A scene brings its own copy of the box, which removes itself: take the one that stays.
    theDM = DialogueManager::instance ? DialogueManager::instance : eng::refTo(world.findComponent<DialogueManager>());
}

void NPC_for_test_Dialogue::StartDialogue() {
    // A script beside this holder may ask in its own first enable, before this holder's
    // creation has found the box: take the box that stays.
    if (!theDM) theDM = DialogueManager::instance;
    if (theDM->listSentences.empty()) theDM->ShowDialogue(dialogue);
}

void NPC_for_test_Dialogue::onObjectTouch() {
    if (eng::distance(transform().position(), player->transform().position()) < range) {
        eng::Log::info("Mouse Down");
        StartDialogue();
        isClicked = false;
    } else {
        isClicked = true;
    }
}

void NPC_for_test_Dialogue::describe() {
    auto& r = eng::ComponentRegistry::instance();
    r.component<NPC_for_test_Dialogue>("NPC_for_test_Dialogue")
        .field("dialogue", &NPC_for_test_Dialogue::dialogue)
        .field("numOfDialogueCnt", &NPC_for_test_Dialogue::numOfDialogueCnt)
        .field("range", &NPC_for_test_Dialogue::range)
        .field("isClicked", &NPC_for_test_Dialogue::isClicked)
        .field("player", &NPC_for_test_Dialogue::player)
        .field("theDM", &NPC_for_test_Dialogue::theDM)
        .method("StartDialogue", &NPC_for_test_Dialogue::StartDialogue)
        .validate([](const NPC_for_test_Dialogue& npc) { return npc.dialogue.problem(); });
}

}  // namespace game
