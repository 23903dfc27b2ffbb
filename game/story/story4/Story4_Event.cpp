/*
 * Drives the scene through four stages. ProlongDialogue opens each talk, in stage 0 only after the
 * diary is closed; CheckTalking waits the talk out, plays what follows it, holds for 0.5 s and
 * advances. What follows is the dog's run with a camera pan, the walk past a mark, or the
 * fireflies. The camera, dog, arrow and firefly flag belong to Story4_Manager, so both classes
 * work on the same state.
 */
#include "game/story/story4/Story4_Event.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/StepPace.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/explore/FollowCam.h"

namespace game {
namespace {
constexpr double kDiaryDelay = 2.0;
constexpr double kDiaryPoll = 0.2;
constexpr double kAfterDiary = 1.5;
constexpr double kLeadIn = 0.5;
constexpr double kPanStep = 0.02;
constexpr double kLookAhead = 2.0;
constexpr double kFollowBack = 2.0;
constexpr double kMarkPoll = 0.2;
constexpr double kFireflyWatch = 4.0;
constexpr double kHold = 0.5;

bool diaryOpen() { return GameManager::instance && GameManager::instance->diaryOpened; }
}  // namespace

void Story4_Event::setUp() {
    if (eng::SceneObject* p = engine().world().find("Player")) playerTr = p->ref();
}

eng::Sequence Story4_Event::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
            stopWalking();
            raiseTalking();
            // The diary has 2 s to appear: if it is not open by then, the loop below does not wait
            // for it.
            co_await eng::waitSeconds(kDiaryDelay);
            while (diaryOpen()) co_await eng::waitSeconds(kDiaryPoll);
            // The diary may have been open for any length of time, so the walk is stopped again
            // just before the talk.
            stopWalking();
            co_await eng::waitSeconds(kAfterDiary);
            npc->StartDialogue();
            break;
        case 1:
            stopWalking();
            co_await leadIn(kLeadIn);
            break;
        case 2:
        case 3:
            co_await leadIn(kLeadIn);
            break;
        default:
            break;
    }
}

eng::Sequence Story4_Event::CheckTalking() {
    const double poll = rules().pollInterval;
    if (stage_ == 0) {
        // The diary's buttons stay usable while it is open.
        while (true) {
            // With the diary closed, the block goes off and on again with no wait in between. It
            // stays off only while the diary is open.
            setBlock(false);
            while (diaryOpen()) co_await eng::waitSeconds(poll);
            setBlock(true);
            // Tested only once the diary is closed, so the loop cannot end while it is still being
            // read.
            if (!DialogueManager::instance || !DialogueManager::instance->talking) break;
            co_await eng::waitSeconds(poll);
        }
        co_await showTheWay();
    } else if (stage_ >= 1 && stage_ <= 3) {
        // Stage 3 has nothing more to play: after its talk come only the hold and the advance.
        co_await waitWhileTalking(poll);
        if (stage_ == 1) co_await waitPastMark();
        if (stage_ == 2) {
            manager().isNextConditionToFire = true;  // the fireflies begin
            // Together with the hold below, the script advances 4.5 s after the talk ends.
            co_await eng::waitSeconds(kFireflyWatch);
        }
    }
    setBlock(false);
    co_await eng::waitSeconds(kHold);
    advance();
}

eng::Sequence Story4_Event::showTheWay() {
    auto& m = manager();
    stopWalking();
    // This only starts the run as a separate sequence, so the dog is moving while the camera pans.
    m.MoveDog();
    // Without a camera the dog still runs, but the rest of the show is skipped.
    if (!m.cameraTr) co_return;
    const eng::Vec3 remembered = m.cameraTr->transform().position();
    auto follow = [](Story4_Manager& mgr, bool on) {
        if (auto* f = mgr.cameraTr ? mgr.cameraTr->getComponent<FollowCam>() : nullptr) f->setEnabled(on);
    };
    // Following stays off through the pan and the 2 s look ahead, which leaves the camera's
    // position to panCamera.
    follow(m, false);
    co_await panCamera();
    co_await eng::waitSeconds(kLookAhead);
    follow(m, true);
    co_await eng::waitSeconds(kFollowBack);
    // The camera is checked again because waits lie between this line and the first check.
    if (m.cameraTr) m.cameraTr->transform().setPosition(remembered);
}

eng::Sequence Story4_Event::panCamera() {
    auto& m = manager();
    eng::StepPace pace(kPanStep);
    while (m.cameraTr && m.cameraDestination) {
        const eng::Vec3 at = m.cameraTr->transform().position();
        const eng::Vec3 to = m.cameraDestination->transform().position();
        // Arrival is judged on x alone, in whole units. With a target x of 30, any x from 29.5 to
        // 30.5 ends the pan, as both halves round to the even 30. At 40 units per second a 0.02 s
        // step is nominally 0.8 units, so an exact match is not needed.
        if (eng::roundHalfEven(at.x) == eng::roundHalfEven(to.x)) break;
        m.cameraTr->transform().setPosition(eng::moveTowards(at, to, pace.distance(kPanSpeed)));
        co_await eng::waitSeconds(kPanStep);
    }
}

eng::Sequence Story4_Event::waitPastMark() {
    auto& m = manager();
    setBlock(false);
    if (m.nextArrow) m.nextArrow->setActive(true);
    if (m.aStar) m.aStar->setActive(true);
    auto pastMark = [](Story4_Event& e) {
        auto& mgr = e.manager();
        // A missing child or mark counts as past, so the script goes on instead of waiting
        // forever.
        if (!e.playerTr || !mgr.nextConditionTr) return true;
        // The rounded x must be strictly greater. With the mark at 10, a child at 10.5 still
        // rounds to 10 and waits, while 10.6 rounds to 11 and passes.
        return eng::roundHalfEven(e.playerTr->transform().position().x) >
               eng::roundHalfEven(mgr.nextConditionTr->transform().position().x);
    };
    while (!pastMark(*this)) co_await eng::waitSeconds(kMarkPoll);
    if (m.aStar) m.aStar->setActive(false);
    if (m.nextArrow) m.nextArrow->setActive(false);
}

void Story4_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story4_Event>("Story4_Event");
    describeShared(b);
    b.field("playerTr", &Story4_Event::playerTr);
}

}  // namespace game
