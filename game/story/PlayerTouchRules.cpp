/*
 * Decides what a touch on the child does by walking a table of scene, condition and object number.
 * install() puts a handler in Player::touchRule; each touch then runs apply() with the active
 * scene's name, which looks up that scene's manager, tests its event state and switches the chosen
 * object on. When apply() returns false, the handler falls back on GameManager::NotNow().
 */
#include "game/story/PlayerTouchRules.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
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

// A scene may have several rows and the first that holds wins, so order matters where conditions
// overlap. The Story1-1 rows cannot: one needs eventCnt 2, the other 4.
const PlayerTouchRule kRules[] = {
    {"Story0-1", prologueDiaryTime, 0}, {"Story1-1", riverWhileNotStarted, 1},
    {"Story1-1", atEvent<4>, 2},        {"Story1-2", always, 1},
    {"Story1-3", atEvent<1>, 1},        {"Story2-1", atEvent<2>, 1},
    {"Story2-2", atEvent<0>, 1},        {"Story2-3", atEvent<1>, 1},
    {"Story3-1", atEvent<2>, 1},        {"Story3-2", atEvent<1>, 1},
    {"Story3-2", atEvent<3>, 2},        {"Story3-3", always, 1},
    {"Story4-1", atEvent<1>, 1},
};

}  // namespace

bool PlayerTouchRules::apply(const std::string& sceneName) {
    for (const auto& rule : kRules) {
        if (sceneName != rule.scene) continue;
        StorySceneManager* m = StorySceneManager::of(sceneName);
        if (!m || !rule.condition(*m)) continue;
        const auto& target = rule.clicked == 0   ? m->playerClicked
                             : rule.clicked == 1 ? m->playerClicked1
                                                 : m->playerClicked2;
        if (target) target->setActive(true);
        // A row whose condition holds counts as handled even if its object reference is empty.
        return true;
    }
    return false;
}

void PlayerTouchRules::install() {
    // A touch on the child that brings no monologue now still answers.
    Player::touchRule = [] {
        if (!apply(eng::Engine::current().scenes().activeSceneName()))
            if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
    };
}

}  // namespace game
