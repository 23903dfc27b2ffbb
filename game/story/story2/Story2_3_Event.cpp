/*
 * Stages the four events of the scene, from lead-in to dialogue, and restarts the ambient sound at
 * each. The search at event 1 is held open by waitBeforeDialogue() until Story2_3_CornCtrl reports
 * a touch.
 */
#include "game/story/story2/Story2_3_Event.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
constexpr int kCornBanner = 2;
constexpr double kBannerWait = 5.0;
}  // namespace

void Story2_3_Event::playSound(bool stop) {
    if (myManager && manager().soundMgr) manager().soundMgr->playAmbient(stop);
}

eng::Sequence Story2_3_Event::ProlongDialogue(int stage) {
    if (stage >= 0 && stage <= 3) {
        // Stops before starting, so the ambient sound begins anew at each of the stages 0 to 3.
        playSound(true);
        playSound(false);
    }
    switch (stage) {
        case 0:
            stopWalking();
            co_await leadIn(1.0);
            break;
        case 1:
            // The player looks for the corn uncle.
            if (manager().aStar) manager().aStar->setActive(true);
            // No dialogue is started here; the flag polled in waitBeforeDialogue() ends the
            // search.
            co_await eng::waitSeconds(1.5);
            break;
        case 2:
            stopWalking();
            co_await leadIn(1.5);
            break;
        case 3: {
            stopWalking();
            raiseTalking();
            if (manager().soundMgr) manager().soundMgr->playOnce(manager().soundMgr->objectGain);
            auto& gm = GameManager::instance;
            if (gm && gm->cornArrow) gm->cornArrow->setActive(true);
            if (gm && gm->corn) gm->corn->setColor({1, 1, 1, 1});
            // The banner runs as its own sequence and is not awaited. The fixed wait of 5 s below
            // sets when the dialogue starts, so a change in the banner's length needs a matching
            // kBannerWait.
            if (auto& em = EmphasizeManager::instance) em->startSequence(em->Emphasize(kCornBanner), "Emphasize");
            co_await eng::waitSeconds(kBannerWait);
            npc->StartDialogue();
            break;
        }
        default:
            break;
    }
}

eng::Sequence Story2_3_Event::waitBeforeDialogue(double poll) {
    // The other stages pass through at once, as does stage 1 when the uncle has already been
    // touched.
    if (stage_ != 1) co_return;
    while (!manager().isCornUncleClicked) co_await eng::waitSeconds(poll);
}

void Story2_3_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story2_3_Event>("Story2_3_Event");
    describeShared(b);
    b.method("playSound", &Story2_3_Event::playSound);
}

}  // namespace game
