#include "game/dialogue/DialogueComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/dialogue/ConversationFile.h"
#include "game/dialogue/Dialogue.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {

namespace {
void describeDialogueRecords() {
    auto& r = eng::ComponentRegistry::instance();
    r.record<DialogueWindowSprites>("DialogueWindowSprites")
        .field("dwSprites", &DialogueWindowSprites::dwSprites)
        .property<std::string>("Name", [](const DialogueWindowSprites& w) { return w.Name(); });
    r.record<Dialogue>("Dialogue")
        .field("sentences", &Dialogue::sentences)
        .field("sprites", &Dialogue::sprites)
        .field("dialogueWindows", &Dialogue::dialogueWindows)
        .field("InitImages", &Dialogue::InitImages)
        .readsText([](Dialogue& d, const std::string& reference, eng::LoadContext& ctx) {
            // "SCENE#HEADING": the conversation as its writer keeps it, in assets/dialogue.
            const std::string assets = eng::Engine::exists() ? eng::Engine::current().options().assetsDir : "";
            ConversationFile::read(d, reference, assets, ctx);
        })
        // A conversation with nothing to say would hold its event for ever: the box
        // refuses it. A holder may still leave its conversation out.
        .validate([](const Dialogue& d) -> std::string {
            return d.sentences.empty() ? "the conversation has no sentences" : d.problem();
        });
}
}  // namespace

void registerDialogueComponents() {
    describeDialogueRecords();
    DialogueManager::describe();
    NPC_for_test_Dialogue::describe();
    EmphasizeManager::describe();
}

}  // namespace game
