/*
 * Runs one story event from the moment its object is enabled. onEnable() finds the scene manager
 * and the dialogue component, then starts two sequences side by side: the scene's own lead-in, and
 * a watcher that waits for DialogueManager's talking flag to fall. The watcher closes the event
 * through advance(), after which the manager's chain can go on to the next. Monologue objects take
 * a separate path that leaves the chain alone.
 */
#include "game/story/StoryEventScript.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {

std::string StoryEventScript::managerObjectName() const {
    return StorySceneRules::of(engine().scenes().activeSceneName()).managerObjectName;
}

void StoryEventScript::onEnable() {
    // Both paths below read the manager's rules without a test, so the scene must hold the manager
    // under this name.
    if (eng::SceneObject* m = engine().world().find(managerObjectName()))
        myManager = refTo(m->getComponent<StorySceneManager>());
    npc = refTo(object().getComponent<NPC_for_test_Dialogue>());
    setUp();
    // The object's name makes the choice: without "PlayerClicked" in it, a monologue object would
    // run as an event and count the chain on.
    if (object().name().find("PlayerClicked") != std::string::npos) {
        startSequence(Disactive(object().ref()), "Disactive");
        return;
    }
    stage_ = myManager->eventCnt;
    startSequence(ProlongDialogue(stage_), "ProlongDialogue");
    startSequence(CheckTalking(), "CheckTalking");
}

void StoryEventScript::raiseTalking(bool on) {
    if (DialogueManager::instance) DialogueManager::instance->talking = on;
}

void StoryEventScript::stopWalking() {
    if (eng::SceneObject* a = engine().world().find("A*")) a->setActive(false);
}

eng::Sequence StoryEventScript::leadIn(double seconds) {
    raiseTalking();
    co_await eng::waitSeconds(seconds);
    npc->StartDialogue();
}

void StoryEventScript::setDiaryButtonAlpha(float a) {
    auto& gm = GameManager::instance;
    if (gm && gm->diary)
        if (auto* img = gm->diary->object().getComponent<eng::Image>()) img->setColor({1, 1, 1, a});
}

// Both steps belong together: if the count stayed, the chain would find this event inactive and
// switch it on again.
void StoryEventScript::advance() {
    myManager->eventCnt += 1;
    object().setActive(false);
}

eng::Sequence StoryEventScript::CheckTalking() { co_await commonCheckTalking(); }

eng::Sequence StoryEventScript::commonCheckTalking() {
    const double poll = rules().pollInterval;
    co_await waitBeforeDialogue(poll);
    co_await waitWhileTalking(poll);
    // waitWhileTalking() returns with the block image on, so it comes off here, before the wait
    // for the player's own action.
    setBlock(false);
    co_await waitAfterDialogue(poll);
    if (rules().holdAfterTalking > 0) co_await eng::waitSeconds(rules().holdAfterTalking);
    advance();
}

eng::Sequence StoryEventScript::waitWhileTalking(double poll) {
    while (true) {
        // Set before the flag is tested, so the image goes on even if the talking is already over.
        if (rules().usesBlockImage) setBlock(true);
        if (!DialogueManager::instance || !DialogueManager::instance->talking) break;
        co_await eng::waitSeconds(poll);
    }
}

void StoryEventScript::setBlock(bool on) {
    if (myManager && myManager->blockImage) myManager->blockImage->setEnabled(on);
}

eng::Sequence StoryEventScript::Disactive(eng::Ref<eng::SceneObject> self) {
    if (rules().monologueWaitBefore > 0) co_await eng::waitSeconds(rules().monologueWaitBefore);
    if (npc) npc->StartDialogue();
    co_await eng::waitSeconds(rules().monologueWaitAfter);
    if (self) self->setActive(false);
}

}  // namespace game
