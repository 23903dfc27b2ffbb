#include "game/story/story3/Story3_3_EventManager.h"

#include "engine/core/Engine.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
bool talking() { return DialogueManager::instance && DialogueManager::instance->talking; }
}  // namespace

eng::Sequence Story3_3_EventManager::ProlongDialogue(int stage) {
    if (stage != 0) co_return;
    stopWalking();
    co_await leadIn(0.5);
}

eng::Sequence Story3_3_EventManager::CheckTalking() {
    const double poll = rules().pollInterval;
    auto& m = manager();
    auto block = [](Story3_3_Manager& mgr, bool on) {
        if (mgr.blockImage) mgr.blockImage->setEnabled(on);
    };
    while (true) {
        block(m, true);
        if (!talking()) break;
        co_await eng::waitSeconds(poll);
        if (m.eventCnt != 0) continue;
        block(m, false);
        while (!(m.playerHouseOn && m.objectValue[1])) {
            if (!talking()) {
                if (m.aStar) m.aStar->setActive(true);
                // What the scene waits for is shown once the talk is over.
                if (m.basketArrow) m.basketArrow->setActive(true);
            }
            co_await eng::waitSeconds(poll);
        }
        // A monologue still on screen brings the watcher back here at every poll: the
        // basket answers once.
        if (!clickPlayed_) m.playBasketClick();
        clickPlayed_ = true;
        if (m.basketArrow) m.basketArrow->setActive(false);
    }
    block(m, false);
    co_await eng::waitSeconds(1);
    advance();
}

void Story3_3_EventManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_3_EventManager>("Story3_3_EventManager");
    describeShared(b);
}

}  // namespace game
