/*
 * Holds the scene's state, opens the diary and runs the dog out of the scene. The firefly cycle is
 * started at once, but its flag stays off until Story4_Event sets it in stage 2. MoveDog, called
 * from Story4_Event::showTheWay, starts DogRun as a separate sequence and returns immediately, so
 * the camera can pan meanwhile.
 */
#include "game/story/story4/Story4_Manager.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
constexpr double kRunStep = 0.02;
}

void Story4_Manager::onSceneStart() {
    startCycle(kStep, true);
    isNextConditionToFire = false;  // the fireflies wait for event 2
    move = false;
}

void Story4_Manager::Fader() {
    // A call in a later event, or under another scene name, leaves the diary alone.
    if (eventCnt == 0 && engine().scenes().activeSceneName() == "Story4-1")
        if (auto& gm = GameManager::instance; gm && gm->diaryView) gm->diaryView->setActive(true);
}

void Story4_Manager::MoveDog() { startSequence(DogRun(), "DogRun"); }

eng::Sequence Story4_Manager::DogRun() {
    if (auto* source = object().getComponent<eng::AudioSource>()) source->playOneShot(bark);
    // Looked up afresh on each use, because the dog may be gone after the waits of the run.
    auto dogAnim = [](Story4_Manager& m) { return m.dogTr ? m.dogTr->getComponent<eng::Animator>() : nullptr; };
    if (eng::Animator* anim = dogAnim(*this)) {
        anim->setFloat("DirX", 1);
        anim->setFloat("DirY", 0);
        anim->setBool("Walking", true);
    }
    move = true;
    const eng::Vec2 destination{kDogDestinationX, kDogDestinationY};
    bool first = true;
    eng::StepPace pace(kRunStep);
    while (dogTr) {
        const eng::Vec2 here = dogTr->transform().position().xy();
        // The first test compares with the destination, so a dog that starts to the right of it is
        // hidden without a step. Later tests use kDogGoneX, which must not lie to the right of the
        // destination: moveTowards stops there, and the loop would never end.
        if (!(first ? here.x <= kDogDestinationX : here.x < kDogGoneX)) break;
        first = false;
        // Only x and y are steered; z is set to 0 at each step, whatever depth the dog had before.
        dogTr->transform().setPosition(eng::Vec3(eng::moveTowards(here, destination, pace.distance(dogSpeed)), 0));
        co_await eng::waitSeconds(kRunStep);
    }
    // Reached on arrival and on the early exit alike, so the dog is hidden and the move flag
    // cleared in both cases.
    if (dogTr) dogTr->setActive(false);
    move = false;
    if (eng::Animator* anim = dogAnim(*this)) {
        anim->setFloat("DirX", 0);
        anim->setBool("Walking", false);
    }
}

void Story4_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story4_Manager>("Story4_Manager");
    describeRiver(b);
    b.field("cameraTr", &Story4_Manager::cameraTr)
        .field("cameraDestination", &Story4_Manager::cameraDestination)
        .field("nextConditionTr", &Story4_Manager::nextConditionTr)
        .field("nextArrow", &Story4_Manager::nextArrow)
        .field("dogMovePoint", &Story4_Manager::dogMovePoint)
        .field("dogSpeed", &Story4_Manager::dogSpeed)
        .field("bark", &Story4_Manager::bark)
        .field("move", &Story4_Manager::move)
        .method("MoveDog", &Story4_Manager::MoveDog);
}

}  // namespace game
