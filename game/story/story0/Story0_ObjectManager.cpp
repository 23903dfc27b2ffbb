#include "game/story/story0/Story0_ObjectManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/story/story0/Story0_GameManager.h"

namespace game {

void Story0_ObjectManager::setDiaryButtonAlpha(float a) {
    auto& gm = *GameManager::instance;
    if (gm.diary)
        if (auto* img = gm.diary->object().getComponent<eng::Image>()) img->setColor({1, 1, 1, a});
}

eng::Sequence Story0_ObjectManager::ProlongDialogue(int stage) {
    switch (stage) {
        case 0:
        case 1:
        case 4:
            co_await leadIn(1.5);
            break;
        case 2: {
            // The picture diary: the button shows but cannot be used yet.
            setDiaryButtonAlpha(0.999f);
            auto& snd = *manager().soundMgr;
            if (snd._audio) snd._audio->playOneShot(snd.objectGain);
            if (auto& em = EmphasizeManager::instance) em->startSequence(em->Emphasize(0), "Emphasize");
            co_await leadIn(5);
            break;
        }
        case 3: {
            co_await leadIn(1.5);
            setDiaryButtonAlpha(1);
            manager().isEventStart = true;
            auto& gm = GameManager::instance;
            while (!gm->isDiaryRead) co_await eng::waitSeconds(0.02);
            while (gm->isDiaryRead) co_await eng::waitSeconds(0.02);
            if (gm->diaryArrow) gm->diaryArrow->setActive(false);
            isLocalDiaryRead = true;
            manager().isEventStart = false;
            co_await eng::waitSeconds(1.5);
            break;
        }
        case 5:
            raiseTalking();
            co_await eng::waitSeconds(1.5);
            raiseTalking(false);
            break;
        default:
            break;
    }
}

eng::Sequence Story0_ObjectManager::CheckTalking() {
    if (stage_ == 3) {
        // Waits for the dialogue, any monologue, and the diary opened and closed.
        while (true) {
            if (DialogueManager::instance->talking)
                co_await eng::waitSeconds(0.3);
            else if (!isLocalDiaryRead)
                co_await eng::waitSeconds(0.2);
            else
                break;
        }
        if (manager().playerClicked) manager().playerClicked->setActive(false);
        advance();
        co_return;
    }
    if (stage_ == 5) {
        while (DialogueManager::instance->talking) co_await eng::waitSeconds(rules().pollInterval);
        co_await WalkOff();
        advance();
        co_return;
    }
    co_await commonCheckTalking();
}

eng::Sequence Story0_ObjectManager::WalkOff() {
    auto& world = engine().world();
    eng::Ref<eng::SceneObject> player =
        world.find("Player") ? world.find("Player")->ref() : eng::Ref<eng::SceneObject>();
    eng::Ref<eng::SceneObject> dog = world.find("d_f_00") ? world.find("d_f_00")->ref() : eng::Ref<eng::SceneObject>();
    if (!player || !dog) co_return;
    const eng::Vec2 playerTarget(player->transform().position().x, -11.49f);
    const eng::Vec2 dogTarget(dog->transform().position().x, -9.5f);
    if (eng::SceneObject* a = world.find("A*")) a->setActive(false);
    for (auto* o : {player.get(), dog.get()})
        if (auto* anim = o->getComponent<eng::Animator>()) {
            anim->setBool("Walking", true);
            anim->setFloat("DirY", -1);
        }
    while (player->transform().position().y >= -11.5f) {
        const float step = 5 * eng::frameTime();
        player->transform().setPosition(
            eng::Vec3(eng::moveTowards(player->transform().position().xy(), playerTarget, step),
                      player->transform().position().z));
        dog->transform().setPosition(eng::Vec3(eng::moveTowards(dog->transform().position().xy(), dogTarget, step),
                                               dog->transform().position().z));
        co_await eng::waitSeconds(0.05);
        if (player->transform().position().y <= -11.3f) break;
    }
}

void Story0_ObjectManager::playBirdSound(bool stop) {
    auto* snd = manager().soundMgr.get();
    if (!snd) return;
    for (auto& b : {snd->bird1, snd->bird2}) {
        if (!b) continue;
        if (stop)
            b->stop();
        else {
            b->setLoop(true);
            b->play();
        }
    }
}

void Story0_ObjectManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story0_ObjectManager>("Story0_ObjectManager");
    describeShared(b);
    b.field("isLocalDiaryRead", &Story0_ObjectManager::isLocalDiaryRead)
        .method("playBirdSound", &Story0_ObjectManager::playBirdSound);
}

}  // namespace game
