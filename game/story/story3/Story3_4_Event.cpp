/*
 * Runs the two talks of the scene as one coroutine per stage. Stage 0 presents the fruit (sound,
 * arrow, icon, banner) before it opens its dialogue, stage 1 goes straight to the shared lead-in,
 * and other stages end at once.
 */
#include "game/story/story3/Story3_4_Event.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
constexpr int kFruitBanner = 1;
constexpr double kBannerWait = 5.0;
}  // namespace

eng::Sequence Story3_4_Event::ProlongDialogue(int stage) {
    switch (stage) {
        case 0: {
            stopWalking();
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            auto& m = manager();
            if (m.blockImage) m.blockImage->setEnabled(false);
            if (m.soundMgr) m.soundMgr->playOnce(m.soundMgr->objectGain);
            auto& gm = GameManager::instance;
            // Story3_4_Manager::afterSave switches this arrow off again.
            if (gm && gm->fruitArrow) gm->fruitArrow->setActive(true);
            if (gm && gm->fruit) gm->fruit->setColor({1, 1, 1, 1});
            if (auto& em = EmphasizeManager::instance) em->StartEmphasize(kFruitBanner);
            // The talk opens 6.5 s after the stage begins: 1.5 s before the banner and 5 s with
            // it.
            co_await eng::waitSeconds(kBannerWait);
            npc->StartDialogue();
            break;
        }
        case 1:
            co_await leadIn(0.5);
            break;
        default:
            break;
    }
}

void Story3_4_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_4_Event>("Story3_4_Event");
    describeShared(b);
}

}  // namespace game
