#include "game/story/story0/Story0_GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

const StorySceneRules& Story0_GameManager::rules() const { return StorySceneRules::of("Story0-1"); }

void Story0_GameManager::onSceneStart() {
    isEventStart = false;
    eventCnt = 0;
    if (eng::SceneObject* s = engine().world().find("Story0_SoundMgr"))
        soundMgr = refTo(s->getComponent<Story0_SoundManager>());
}

void Story0_GameManager::afterChain() {
    // The arrow to the diary button comes with the sentence that asks for it.
    if (eventCnt == 3 && DialogueManager::instance && DialogueManager::instance->count == 2 && GameManager::instance &&
        GameManager::instance->diaryArrow)
        GameManager::instance->diaryArrow->setActive(true);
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
        .field("soundMgr", &Story0_GameManager::soundMgr);
}

}  // namespace game
