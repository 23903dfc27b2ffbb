#include "game/story/story0/Story0_ObjectManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueManager.h"
#include "game/dialogue/EmphasizeManager.h"
#include "game/dialogue/NPC_for_test_Dialogue.h"
#include "game/explore/Grid.h"
#include "game/explore/ScriptedWalk.h"
#include "game/story/story0/Story0_GameManager.h"

namespace game {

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

namespace {
// The run after the butterfly: from wherever they stand to the gate, round everything in
// the way, then down the path out of the picture.
constexpr float kRunSpeed = 6.0f;          // world units per second of game time: they run
const eng::Vec2 kInsideGate{0.0f, -6.5f};  // on the path, just inside the gate
const eng::Vec2 kDogBeside{1.0f, 0.0f};    // the dog runs a step to the child's right
constexpr float kPlayerEndY = -11.49f, kDogEndY = -9.5f;

std::vector<eng::Vec2> wayOut(Grid* grid, eng::Vec2 from, eng::Vec2 gate, float endY) {
    if (grid)
        if (auto route = ScriptedWalk::routeThrough(*grid, from, gate)) {
            route->push_back({gate.x, endY});
            return *route;
        }
    return {{from.x, endY}};  // a scene without the grid or without a way: straight down
}
}  // namespace

eng::Sequence Story0_ObjectManager::WalkOff() {
    auto& world = engine().world();
    eng::Ref<eng::SceneObject> player =
        world.find("Player") ? world.find("Player")->ref() : eng::Ref<eng::SceneObject>();
    eng::Ref<eng::SceneObject> dog = world.find("d_f_00") ? world.find("d_f_00")->ref() : eng::Ref<eng::SceneObject>();
    if (!player || !dog) co_return;
    eng::SceneObject* pathFinder = world.find("A*");
    Grid* grid = pathFinder ? pathFinder->getComponent<Grid>() : nullptr;
    ScriptedWalk child(*player, wayOut(grid, player->transform().position().xy(), kInsideGate, kPlayerEndY), kRunSpeed);
    ScriptedWalk companion(*dog, wayOut(grid, dog->transform().position().xy(), kInsideGate + kDogBeside, kDogEndY),
                           kRunSpeed);
    if (pathFinder) pathFinder->setActive(false);
    double last = engine().clock().gameTime() - eng::frameTime();
    while (player->transform().position().y >= -11.5f) {
        // Each step covers the game time since the last, so every frame rate runs alike.
        const double now = engine().clock().gameTime();
        const float seconds = static_cast<float>(now - last);
        last = now;
        child.advance(seconds);
        companion.advance(seconds);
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
