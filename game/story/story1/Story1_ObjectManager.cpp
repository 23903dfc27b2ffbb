/*
 * Answers touches on the riverside objects. A touch within range plays the sound and animation and
 * sets isClicked, which Story1_GameManager reads to judge the search; a distant one gets the
 * NotNow() answer. "Bridge" can also end the scene by raising the manager's event count and
 * starting the closing fade.
 */
#include "game/story/story1/Story1_ObjectManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameManager.h"
#include "game/story/story1/Story1_GameManager.h"

namespace game {

void Story1_ObjectManager::beforeFirstFrame() {
    isClicked = false;
    auto& world = engine().world();
    player = eng::refTo(world.findWithTag("PLAYER"));
    manager = eng::refTo(world.find("Story1-1Mgr"));
    if (!_audio) _audio = refTo(object().getComponent<eng::AudioSource>());
}

Story1_GameManager* Story1_ObjectManager::sceneManager() const {
    return manager ? manager->getComponent<Story1_GameManager>() : nullptr;
}

bool Story1_ObjectManager::isCreature() const {
    const std::string& n = object().name();
    return n == "KeensGaper" || n == "Snail" || n == "MarshSnail";
}

void Story1_ObjectManager::onObjectTouch() {
    Story1_GameManager* m = sceneManager();
    // Decided before the distance check. The first crossing raises the count from 4 to 5, so a
    // second tap no longer matches and cannot start another fade.
    const bool crossing = isBridge() && m && m->minigameAccept && m->eventCnt == 4;
    if (crossing) {
        m->eventCnt += 1;
        m->startSequence(m->FadeInAndOut(0, false), "FadeInAndOut");
    }
    // A missing player is handled like one too far away. The distance includes z, and exactly 13
    // is still in range.
    if (!player || eng::distance(transform().position(), player->transform().position()) > kRange) {
        // Too far to ask: every tap answers, gently.
        if (!crossing && GameManager::instance) GameManager::instance->NotNow();
        return;
    }
    if (_audio) _audio->playOneShot(objectTouch);
    if (isCreature() && arrow) arrow->setActive(false);
    if (auto* anim = object().getComponentInChildren<eng::Animator>()) anim->setTrigger("Touched");
    // The stepping stones stay touchable: the scene can only end through them.
    if (!isBridge()) startSequence(ColliderEnder(), "ColliderEnder");
    // Set at once, while the collider goes off half a second later, so the count of touched
    // creatures does not wait for ColliderEnder().
    isClicked = true;
}

eng::Sequence Story1_ObjectManager::ColliderEnder() {
    co_await eng::waitSeconds(0.5);
    if (auto* c = object().getComponent<eng::Collider2D>()) c->setEnabled(false);
}

void Story1_ObjectManager::describe() {
    eng::ComponentRegistry::instance()
        .component<Story1_ObjectManager>("Story1_ObjectManager")
        .field("isClicked", &Story1_ObjectManager::isClicked)
        .field("arrow", &Story1_ObjectManager::arrow)
        .field("player", &Story1_ObjectManager::player)
        .field("objectTouch", &Story1_ObjectManager::objectTouch)
        .field("_audio", &Story1_ObjectManager::_audio)
        .field("manager", &Story1_ObjectManager::manager);
}

}  // namespace game
