#include "game/story/story0/Story0_GameManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

const StorySceneRules& Story0_GameManager::rules() const { return StorySceneRules::of("Story0-1"); }

void Story0_GameManager::onSceneStart() {
    isEventStart = false;
    butterflyLeft_ = false;
    eventCnt = 0;
    if (eng::SceneObject* s = engine().world().find("Story0_SoundMgr"))
        soundMgr = refTo(s->getComponent<Story0_SoundManager>());
}

void Story0_GameManager::afterChain() {
    // The arrow to the diary button comes with the sentence that asks for it.
    if (eventCnt == 3 && DialogueManager::instance && DialogueManager::instance->count == 2 && GameManager::instance &&
        GameManager::instance->diaryArrow)
        GameManager::instance->diaryArrow->setActive(true);
    // What the dog sees is on the screen: the butterfly comes with "앗, 저기 봐! 노랑나비야!"
    // (event 4, sentence 3) and flies off by the gate ahead of the run after it.
    if (!butterfly) return;
    const DialogueManager* dm = DialogueManager::instance.get();
    const bool sentence3Shown = dm && dm->talking && (dm->count > 3 || (dm->count == 3 && dm->isSentenceOutput));
    if (eventCnt == 4 && sentence3Shown && !butterfly->activeSelf()) butterfly->setActive(true);
    if (eventCnt == 5 && !butterflyLeft_) {
        butterflyLeft_ = true;
        butterfly->setActive(true);
        if (auto* a = butterfly->getComponent<eng::Animator>()) a->setTrigger("Leave");
    }
}

void Story0_GameManager::beforeSwitchingOn(int index) {
    // The parents leave (event 1) and grandmother leaves (event 3) behind a fade through black.
    if (index == 1 || index == 3) startSequence(FadeInAndOut(2, false), "FadeInAndOut");
}

void Story0_GameManager::atDarkPoint() {
    if (eventCnt == 1) {
        if (Mother) Mother->setActive(false);
        if (Father) Father->setActive(false);
        if (soundMgr && soundMgr->_audio) soundMgr->_audio->playOneShot(soundMgr->carDepart);
        // The parents are in the car; it pulls away along the lane as the picture comes back.
        if (car)
            if (auto* drive = car->getComponent<eng::Animation>()) drive->play();
    } else if (eventCnt == 3) {
        if (GrandMother) GrandMother->setActive(false);
        if (soundMgr && soundMgr->_audio) soundMgr->_audio->playOneShot(soundMgr->walk);
    }
}

void Story0_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story0_GameManager>("Story0_GameManager");
    describeShared(b);
    b.field("Mother", &Story0_GameManager::Mother)
        .field("Father", &Story0_GameManager::Father)
        .field("GrandMother", &Story0_GameManager::GrandMother)
        .field("Astar", &Story0_GameManager::Astar)
        .field("soundMgr", &Story0_GameManager::soundMgr)
        .field("butterfly", &Story0_GameManager::butterfly)
        .field("car", &Story0_GameManager::car);
}

}  // namespace game
