/*
 * Runs the lead-ins to the talks of three scenes, telling the gift scene apart by the active
 * scene's name. There, stage 1 first hands over the bracelet and stage 2 first lets the turtle
 * fade, while the other scenes just wait. Both stages then start the dialogue themselves.
 */
#include "game/story/story5/Story5_2_Event.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {

bool Story5_2_Event::isGiftScene() const { return engine().scenes().activeSceneName() == "Story5-4"; }

void Story5_2_Event::findBracelet() {
    auto& m = manager();
    if (m._audio) m._audio->playOneShot(m.objectGain);
    auto& gm = GameManager::instance;
    // Without a game manager the arrow, the icon's colour and iconBracelet are left alone, but the
    // sound and the banner still come.
    if (gm) {
        if (gm->braceletArrow) gm->braceletArrow->setActive(true);
        if (gm->Bracelet) gm->Bracelet->setColor({1, 1, 1, 1});
        gm->iconBracelet = 1;
    }
    if (auto& em = EmphasizeManager::instance) em->StartEmphasize(kBraceletBanner);
}

eng::Sequence Story5_2_Event::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
            co_await leadIn(kLeadIn);
            break;
        case 1:
            // Talking is raised before the wait, so it already counts as under way while the
            // banner or the lead-in runs.
            raiseTalking();
            if (isGiftScene()) {
                findBracelet();
                co_await eng::waitSeconds(kBannerWait);
            } else {
                co_await eng::waitSeconds(kLeadIn);
            }
            npc->StartDialogue();
            break;
        case 2:
            raiseTalking();
            if (isGiftScene()) {
                // The fade runs beside this sequence. From full alpha it takes about 1 s, so it is
                // normally over before the 2 s wait ends and the talk starts.
                startSequence(TortoiseDisappear(), "TortoiseDisappear");
                co_await eng::waitSeconds(kFadeAwayWait);
            } else {
                co_await eng::waitSeconds(kLeadIn);
            }
            npc->StartDialogue();
            break;
        default:
            break;
    }
}

eng::Sequence Story5_2_Event::TortoiseDisappear() {
    auto* sr = manager().namsaeng ? manager().namsaeng->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!sr) co_return;
    // Down to nothing, however much of a step the time since the last covers.
    eng::StepPace pace(kFadeStep);
    while (sr->color().a > 0) {
        eng::Color c = sr->color();
        // Step and wait share one number, so alpha falls by about 1 per second: 64 single steps
        // leave 0.0016, and the 65th is cut to 0, which ends the loop.
        c.a = std::max(0.0f, c.a - kFadeStep * pace.steps());
        sr->setColor(c);
        co_await eng::waitSeconds(kFadeStep);
    }
}

void Story5_2_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story5_2_Event>("Story5_2_Event");
    describeShared(b);
}

}  // namespace game
