/*
 * Runs the hut's events as two cooperating sequences: ProlongDialogue stages an event and starts
 * its talk, while CheckTalking waits for its end and advances. Both read the manager's eventCnt,
 * playerHouseOn and objectValue, where index 0 is the tree and index 1 the basket. Stages that
 * pause before their talk raise the talking flag first, so the watcher does not take the pause for
 * the end. Event 3 has no talk, so there the watcher clears the flag itself.
 */
#include "game/story/story3/Story3_2_Event.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"

namespace game {
namespace {
constexpr double kTouchPoll = 0.2;
constexpr double kBasketPoll = 0.02;

bool talking() { return DialogueManager::instance && DialogueManager::instance->talking; }
}  // namespace

void Story3_2_Event::setUp() { _audio = refTo(object().getComponent<eng::AudioSource>()); }

void Story3_2_Event::setWalking(bool on) {
    if (manager().aStar) manager().aStar->setActive(on);
}

void Story3_2_Event::setBlock(bool on) {
    if (manager().blockImage) manager().blockImage->setEnabled(on);
}

void Story3_2_Event::setDogBarking(float value) {
    if (eng::SceneObject* dog = engine().world().find("d_f_00"))
        if (auto* a = dog->getComponent<eng::Animator>()) a->setFloat("Barking", value);
}

// Returns without waiting when both conditions already hold. With `releaseBlock` the block image
// is switched off again at every poll, in case something has put it back.
eng::Sequence Story3_2_Event::waitForTouch(int index, double poll, bool releaseBlock) {
    auto& m = manager();
    while (!(m.playerHouseOn && m.objectValue[static_cast<size_t>(index)])) {
        if (releaseBlock) setBlock(false);
        co_await eng::waitSeconds(poll);
    }
}

eng::Sequence Story3_2_Event::ProlongDialogue(int stage) {
    auto& m = manager();
    switch (stage) {
        case 0:
            // 푸실 calls for grandmother once the automatic walk has arrived.
            raiseTalking();
            while (!m.moveComplete) co_await eng::waitSeconds(kBasketPoll);
            // The wait above ends when the manager's AutoMove sets moveComplete.
            co_await eng::waitSeconds(1.5);
            setWalking(false);
            npc->StartDialogue();
            break;
        case 1:
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            if (m.treeArrow) {
                m.treeArrow->setActive(true);
                if (auto* a = m.treeArrow->getComponent<eng::Animator>()) a->setBool("IsTree", true);
            }
            // The child has to be free to walk to the tree, so the block and the walking stop are
            // lifted before the wait and walking stops again after the touch.
            setBlock(false);
            setWalking(true);
            co_await waitForTouch(0, kTouchPoll, false);
            setWalking(false);
            if (m.treeArrow) m.treeArrow->setActive(false);
            npc->StartDialogue();
            break;
        case 2:
            setDogBarking(1);
            setWalking(false);
            // A talk still open is closed before the flag is raised for this stage, so that
            // closing it cannot undo the raise.
            if (talking() && DialogueManager::instance) DialogueManager::instance->ExitDialogue();
            raiseTalking();
            co_await eng::waitSeconds(0.5);
            if (_audio) _audio->playOneShot(bark);
            co_await eng::waitSeconds(1);
            // The bark pose lasts 0.5 + 1 = 1.5 seconds; -1 is the resting value, as 1 is the
            // barking one.
            setDogBarking(-1);
            if (_audio) _audio->playOneShot(bird);
            if (magpie)
                if (auto* a = magpie->getComponent<eng::Animation>()) a->play("magpie_flap");
            co_await eng::waitSeconds(1);
            if (_audio) _audio->playOneShot(fruit);
            if (fallingFruit) fallingFruit->setActive(true);
            raiseTalking();
            npc->StartDialogue();
            break;
        case 3:
            // No talk: the child goes to the basket.
            if (m.basketArrow) m.basketArrow->setActive(true);
            co_await eng::waitSeconds(0.3);
            setWalking(true);
            raiseTalking();
            break;
        case 4:
            raiseTalking();
            // Event 3 already waited for the basket, so this passes at once if the child is still
            // in the house area and the value still holds.
            co_await waitForTouch(1, kBasketPoll, false);
            setWalking(false);
            co_await eng::waitSeconds(0.5);
            npc->StartDialogue();
            break;
        default:
            break;
    }
}

eng::Sequence Story3_2_Event::CheckTalking() {
    const double poll = rules().pollInterval;
    auto& m = manager();
    while (true) {
        setBlock(false);
        // Events 1 and 4 wait for a touch in their stage, so the block image stays off for them.
        if (m.eventCnt != 1 && m.eventCnt != 4) setBlock(true);
        if (m.eventCnt == 1) co_await waitForTouch(0, kTouchPoll, false);
        // The stage needs 0.5 + 1 + 1 = 2.5 seconds before its talk starts, so the first check
        // after 4 seconds falls after that start.
        if (m.eventCnt == 2) co_await eng::waitSeconds(4);
        if (m.eventCnt == 3) {
            co_await waitForTouch(1, kBasketPoll, true);
            if (m.basketArrow) m.basketArrow->setActive(false);
            setBlock(true);
            // Clears the flag that stage 3 raised, which lets the check below leave the loop.
            raiseTalking(false);
        }
        if (!talking()) break;
        co_await eng::waitSeconds(poll);
    }
    setBlock(false);
    // Event 2 skips this pause, as its 4-second rounds can already notice the end of the talk
    // late.
    if (m.eventCnt != 2) co_await eng::waitSeconds(1);
    advance();
}

void Story3_2_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_2_Event>("Story3_2_Event");
    describeShared(b);
    b.field("_audio", &Story3_2_Event::_audio)
        .field("bark", &Story3_2_Event::bark)
        .field("fruit", &Story3_2_Event::fruit)
        .field("bird", &Story3_2_Event::bird)
        .field("magpie", &Story3_2_Event::magpie)
        .field("fallingFruit", &Story3_2_Event::fallingFruit);
}

}  // namespace game
