/*
 * Runs the scene's events in two halves: ProlongDialogue() stages the lead-in of an event and
 * usually starts its dialogue, while CheckTalking() polls until the talk is over and moves the
 * script on. Both work through shared scene objects, the aStar object for walking and the block
 * image. The search at event 2 and the crossing at event 4 depend on touches handled by
 * Story1_ObjectManager, not on a dialogue alone.
 */
#include "game/story/story1/Story1_Event.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/explore/FollowCam.h"
#include "game/story/CameraGlide.h"
#include "game/story/story1/Story1_GameManager.h"

namespace game {

void Story1_Event::setUp() {
    // The diary can be opened in every event of the chapter.
    setDiaryButtonAlpha(1);
}

void Story1_Event::setWalking(bool on) {
    if (myManager->aStar) myManager->aStar->setActive(on);
}

void Story1_Event::setBlockImage(bool on) {
    if (myManager->blockImage) myManager->blockImage->setEnabled(on);
}

eng::Sequence Story1_Event::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
            // Talking is raised before the waits, because CheckTalking() takes a lowered flag as
            // the end of the event and could otherwise finish it before the dialogue starts.
            raiseTalking();
            co_await eng::waitSeconds(2);
            while (GameManager::instance->diaryOpened) co_await eng::waitSeconds(0.2);
            // A diary opened in the first two seconds is waited out by the loop above; this last
            // pause does not check it again. With the diary closed throughout, the dialogue starts
            // after 2 + 1.5 = 3.5 s.
            co_await eng::waitSeconds(1.5);
            npc->StartDialogue();
            break;
        case 1:
            raiseTalking();
            setWalking(false);
            co_await eng::waitSeconds(1.5);
            for (auto& a : arrows)
                if (a) a->setActive(true);
            // Awaited, so the dialogue starts only after the camera is back at its origin.
            co_await PanToArrows();
            npc->StartDialogue();
            break;
        case 2:
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            setWalking(true);  // the search: no dialogue of its own
            break;
        case 3:
            setWalking(false);
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            npc->StartDialogue();
            break;
        case 4:
            // Walking comes on at once here, since the child has to reach the stepping stones; no
            // dialogue is started.
            setWalking(true);
            if (arrowBridge) arrowBridge->setActive(true);
            if (arrowBridge2) arrowBridge2->setActive(true);
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            break;
        default:
            break;
    }
}

// Glides to the destination and back, leaving the camera exactly where it began. Without a camera
// or a destination it returns at once, and event 1 goes straight on to its dialogue.
eng::Sequence Story1_Event::PanToArrows() {
    if (!cameraTr || !cameraDestination) co_return;
    // The story camera would pull back to the child at once: it rests during the glide.
    auto* follow = cameraTr->getComponent<FollowCam>();
    // Remembers whether FollowCam was on, so that one already switched off is not switched on at
    // the end.
    const bool following = follow && follow->enabled();
    if (following) follow->setEnabled(false);
    auto& cam = cameraTr->transform();
    const eng::Vec3 origin = cam.position();
    const eng::Vec3 target = cameraDestination->transform().position();
    co_await glideCameraTo(cameraTr, target, 20);
    co_await eng::waitSeconds(1);
    co_await glideCameraTo(cameraTr, origin, 15);
    co_await eng::waitSeconds(0.5);
    // Sets the exact origin, so no remainder of the glide is left when FollowCam takes over again.
    cam.setPosition(origin);
    if (following) follow->setEnabled(true);
    co_await eng::waitSeconds(0.1);
}

eng::Sequence Story1_Event::CheckTalking() {
    const double poll = rules().pollInterval;
    auto talking = [] { return DialogueManager::instance && DialogueManager::instance->talking; };
    switch (stage_) {
        case 0:
            // Walking stays off until the talk; the diary may be open at first.
            while (true) {
                // Repeated on each pass, so walking turned on elsewhere during the diary or the
                // talk is turned off again.
                setWalking(false);
                if (GameManager::instance->diaryOpened) {
                    co_await eng::waitSeconds(poll);
                    continue;
                }
                if (!talking()) break;
                co_await eng::waitSeconds(poll);
            }
            break;
        case 2:
            // The image shows for one poll interval, stays off during the search, and returns once
            // Story1_GameManager::CheckCountMinigame() has set minigameAccept, until the talking
            // ends.
            setBlockImage(true);
            co_await eng::waitSeconds(poll);
            setBlockImage(false);
            while (!manager().minigameAccept) co_await eng::waitSeconds(poll);
            while (true) {
                setBlockImage(true);
                if (!talking()) break;
                co_await eng::waitSeconds(poll);
            }
            break;
        case 4:
            // Only a monologue lowers the talking here; the stepping stones end the scene.
            while (true) {
                setBlockImage(false);
                if (!talking()) break;
                co_await eng::waitSeconds(poll);
            }
            co_await eng::waitSeconds(rules().holdAfterTalking);
            setBlockImage(false);
            // Returns without advance(): the touch on "Bridge" raises eventCnt itself, and
            // advancing here as well would move the script on without the crossing.
            co_return;
        default:
            // Events 1 and 3: the block image stays on until the next event's watcher.
            while (true) {
                setBlockImage(true);
                if (!talking()) break;
                co_await eng::waitSeconds(poll);
            }
            co_await eng::waitSeconds(rules().holdAfterTalking);
            advance();
            co_return;
    }
    // Shared ending of events 0 and 2, which leave the switch by break; the other cases return
    // before this point.
    setBlockImage(false);
    co_await eng::waitSeconds(rules().holdAfterTalking);
    advance();
}

void Story1_Event::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story1_Event>("Story1_Event");
    describeShared(b);
    b.field("arrows", &Story1_Event::arrows)
        .field("cameraTr", &Story1_Event::cameraTr)
        .field("cameraDestination", &Story1_Event::cameraDestination)
        .field("cameraDestination2", &Story1_Event::cameraDestination2)
        .field("arrowBridge", &Story1_Event::arrowBridge)
        .field("arrowBridge2", &Story1_Event::arrowBridge2);
}

}  // namespace game
