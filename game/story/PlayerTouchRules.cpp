#include "game/story/PlayerTouchRules.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/explore/Player.h"
#include "game/story/StorySceneManager.h"

namespace game {
namespace {

bool always(const StorySceneManager&) { return true; }
template <int N>
bool atEvent(const StorySceneManager& m) {
    return m.eventCnt == N;
}
bool prologueDiaryTime(const StorySceneManager& m) {
    // Only while walking is on, in the diary event, after its dialogue and before the diary was read.
    return eng::Engine::current().world().find("A*") != nullptr && m.eventCnt == 3 && m.isEventStart;
}
bool riverWhileNotStarted(const StorySceneManager& m) { return m.eventCnt == 2 && !m.isEventStart; }

const PlayerTouchRule kRules[] = {
    {"Story0-1", "Story0_Mgr", prologueDiaryTime, 0},
    {"Story1-1", "Story1-1Mgr", riverWhileNotStarted, 1},
    {"Story1-1", "Story1-1Mgr", atEvent<4>, 2},
    {"Story1-2", "Story1-2Mgr", always, 1},
    {"Story1-3", "Story1-3_Mgr", atEvent<1>, 1},
    {"Story2-1", "Story2-1_Mgr", atEvent<2>, 1},
    {"Story2-2", "Story2-1_Mgr", atEvent<0>, 1},
    {"Story2-3", "Story2-3_Mgr", atEvent<1>, 1},
    {"Story3-1", "Story3-1Mgr", atEvent<2>, 1},
    {"Story3-2", "Story3-2Mgr", atEvent<1>, 1},
    {"Story3-2", "Story3-2Mgr", atEvent<3>, 2},
    {"Story3-3", "Story3-3Mgr", always, 1},
    {"Story4-1", "Story4-1Mgr", atEvent<1>, 1},
};

}  // namespace

bool PlayerTouchRules::apply(const std::string& sceneName) {
    auto& world = eng::Engine::current().world();
    for (const auto& rule : kRules) {
        if (sceneName != rule.scene) continue;
        eng::SceneObject* o = world.find(rule.managerObject);
        auto* m = o ? o->getComponent<StorySceneManager>() : nullptr;
        if (!m || !rule.condition(*m)) continue;
        const auto& target = rule.clicked == 0 ? m->playerClicked : rule.clicked == 1 ? m->playerClicked1 : m->playerClicked2;
        if (target) target->setActive(true);
        return true;
    }
    return false;
}

void PlayerTouchRules::install() {
    Player::touchRule = [] { apply(eng::Engine::current().scenes().activeSceneName()); };
}

}  // namespace game
