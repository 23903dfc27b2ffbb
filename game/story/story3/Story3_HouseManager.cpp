#include "game/story/story3/Story3_HouseManager.h"

#include "engine/core/Engine.h"
#include "game/explore/PathFinding.h"

namespace game {

bool Story3_HouseManager::inHouseArea(eng::Vec2 p, bool withHeight) {
    return p.x >= 34.5f && p.x <= 54.5f && (!withHeight || p.y >= -18.8f);
}

void Story3_HouseManager::onSceneStart() {
    moveComplete = false;
    if (eng::SceneObject* a = engine().world().find("A*")) aStar = a->ref();
    playerHouseOn = false;
    objectValue = {false, false};
    eventCnt = 0;
}

eng::SceneObject* Story3_HouseManager::player() const {
    auto* pf = aStar ? aStar->getComponent<PathFinding>() : nullptr;
    return pf ? pf->seeker.get() : nullptr;
}

void Story3_HouseManager::afterChain() {
    // Worked out after the chain, in the same tick, so every watcher sees this frame's answer.
    if (eng::SceneObject* p = player())
        playerHouseOn = inHouseArea(p->transform().position().xy(), houseAreaHasHeight());
}

void Story3_HouseManager::walkChildTowards(eng::Vec2 point) { startSequence(approach(point), "approach"); }

eng::Sequence Story3_HouseManager::approach(eng::Vec2 point) {
    // The touch itself is noted by the path finder in its own frames; the walk is set after them.
    co_await eng::nextFrame();
    co_await eng::nextFrame();
    auto* pf = aStar ? aStar->getComponent<PathFinding>() : nullptr;
    if (pf && aStar->activeSelf() && PathFinding::walkable) pf->touchOrigin = point;
}

void Story3_HouseManager::playBasketClick() {
    if (auto* audio = object().getComponent<eng::AudioSource>()) audio->playOneShot(basketClick);
}

}  // namespace game
