/*
 * Walks the child to a fixed point when the fade reaches its hook at the first event. AutoMove
 * asks the path finder for a route, holds back touch walking and polls the child's position. On
 * arrival it sets moveComplete, which the event script waits for before the first talk.
 */
#include "game/story/story3/Story3_2_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/core/GameManager.h"
#include "game/explore/PathFinding.h"

namespace game {
namespace {
constexpr double kWalkPoll = 0.05;
}

void Story3_2_Manager::Fader() {
    // The second test keeps the walk from starting in a scene without events.
    if (eventCnt == 0 && eventCnt < eventCount()) startSequence(AutoMove(), "AutoMove");
}

eng::Sequence Story3_2_Manager::AutoMove() {
    co_await eng::waitSeconds(kWalkPoll);
    auto* pf = aStar ? aStar->getComponent<PathFinding>() : nullptr;
    if (pf && autoMovePoint && player()) {
        pf->StartFindPath(player()->transform().position().xy(), autoMovePoint->transform().position().xy());
        PathFinding::walkable = false;
    }
    while (true) {
        eng::SceneObject* p = player();
        // Only x is compared, rounded to whole units with halves going to the even number: 7.6 and
        // 8.5 both give 8 and count as arrived, whatever y is.
        if (p && autoMovePoint &&
            eng::roundHalfEven(p->transform().position().x) ==
                eng::roundHalfEven(autoMovePoint->transform().position().x)) {
            PathFinding::walkable = true;
            moveComplete = true;
            // The touch that was waiting while the child walked is dropped, not followed.
            if (pf) pf->touchOrigin = pf->touchSave;
            co_return;
        }
        co_await eng::waitSeconds(kWalkPoll);
    }
}

void Story3_2_Manager::beforeClosingFade() {
    // This arrow belongs to the GameManager and not to the scene's manager, so it is switched off
    // by hand.
    if (auto& gm = GameManager::instance; gm && gm->cornArrow) gm->cornArrow->setActive(false);
}

void Story3_2_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_2_Manager>("Story3_2_Manager");
    describeHouse(b);
    b.field("treeArrow", &Story3_2_Manager::treeArrow).field("autoMovePoint", &Story3_2_Manager::autoMovePoint);
}

}  // namespace game
