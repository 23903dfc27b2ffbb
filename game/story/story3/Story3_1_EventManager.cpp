/*
 * Runs each event of the scene as a pair of sequences: ProlongDialogue opens the event, and
 * CheckTalking polls until it is over and then advances the story. They meet in the manager's
 * eventCnt and in the DialogueManager's talking flag. Event 0 ends with a camera tour, while event
 * 2 has no talk and ends on the manager's bird count.
 */
#include "game/story/story3/Story3_1_EventManager.h"

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/explore/FollowCam.h"
#include "game/story/CameraGlide.h"

namespace game {
namespace {
constexpr double kDiaryPoll = 0.2;

bool diaryOpen() { return GameManager::instance && GameManager::instance->diaryOpened; }
bool talking() { return DialogueManager::instance && DialogueManager::instance->talking; }
}  // namespace

// Walking is switched through the whole path finder object; without one this does nothing.
void Story3_1_EventManager::setWalking(bool on) {
    if (manager().aStar) manager().aStar->setActive(on);
}

eng::Sequence Story3_1_EventManager::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
            // The diary has opened by itself: the talk waits until it is closed, and the
            // child stays put meanwhile.
            raiseTalking();
            // Repeated after each wait, so that a path finder switched on in the meantime goes off
            // again before the talk.
            setWalking(false);
            co_await eng::waitSeconds(2);
            setWalking(false);
            while (diaryOpen()) co_await eng::waitSeconds(kDiaryPoll);
            setWalking(false);
            co_await eng::waitSeconds(0.5);
            setWalking(false);
            npc->StartDialogue();
            break;
        case 1:
            setWalking(false);
            co_await leadIn(0.5);
            break;
        case 2:
            // No talk: the child chases the sparrows.
            co_await eng::waitSeconds(0.5);
            setWalking(true);
            break;
        default:
            break;
    }
}

eng::Sequence Story3_1_EventManager::cameraTour() {
    auto& m = manager();
    setWalking(false);
    if (m.arrow1) m.arrow1->setActive(true);
    if (m.arrow2) m.arrow2->setActive(true);
    if (!m.cameraTr || !m.cameraDestination) co_return;
    // Taken before the first glide, because the tour has to come back to this point.
    const eng::Vec3 origin = m.cameraTr->transform().position();
    auto* follow = m.cameraTr->getComponent<FollowCam>();
    // The follow camera would pull against the glide, so it rests until the tour is over.
    if (follow) follow->setEnabled(false);
    co_await glideCameraTo(m.cameraTr, m.cameraDestination->transform().position(), 20);
    co_await eng::waitSeconds(0.5);
    co_await glideCameraTo(m.cameraTr, origin, 15);
    co_await eng::waitSeconds(1);
    // The camera object may have gone during the waits, so it is checked again before use.
    if (!m.cameraTr) co_return;
    if (follow) follow->setEnabled(true);
    m.cameraTr->transform().setPosition(origin);
}

eng::Sequence Story3_1_EventManager::CheckTalking() {
    const double poll = rules().pollInterval;
    auto& m = manager();
    auto block = [](Story3_1_Manager& mgr, bool on) {
        if (mgr.blockImage) mgr.blockImage->setEnabled(on);
    };
    while (true) {
        if (m.eventCnt == 0) {
            block(m, false);
            while (diaryOpen()) co_await eng::waitSeconds(poll);
        } else if (m.eventCnt == 2) {
            while (m.birdsNum >= 1) co_await eng::waitSeconds(poll);
        }
        block(m, true);
        if (!talking()) break;
        if (m.eventCnt == 0) setWalking(false);
        co_await eng::waitSeconds(poll);
    }
    // The tour runs before advance, so the next event cannot begin while the camera is away.
    if (m.eventCnt == 0) {
        co_await cameraTour();
        setWalking(false);
        block(m, false);
        co_await eng::waitSeconds(1);
    } else {
        block(m, false);
        co_await eng::waitSeconds(1);
    }
    advance();
}

void Story3_1_EventManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_1_EventManager>("Story3_1_EventManager");
    describeShared(b);
}

}  // namespace game
