#include "game/explore/Player.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/explore/PathFinding.h"

namespace game {

std::function<void()> Player::touchRule;

namespace {
// Facing from the offset to the next waypoint. An offset below the engine's "same point"
// distance counts as none: a waypoint is taken as reached within that distance, so the
// next one can differ by a float's last bit on an axis the walk does not move along.
float signFacing(float d) {
    constexpr float kSame = 1e-5f;
    return d > kSame ? -1.0f : d < -kSame ? 1.0f : 0.0f;
}
}  // namespace

void Player::beforeFirstFrame() {
    isPlaying = false;
    eng::SceneObject* stars = engine().world().find("A**");
    aStar = stars && stars->firstChild() ? stars->firstChild()->ref() : eng::Ref<eng::SceneObject>();
    myPos = transform().position();
    playerAnim = refTo(object().getComponent<eng::Animator>());
}

void Player::frameTick() {
    const bool prologue = engine().scenes().activeSceneName() == "Story0-1";  // walks off by script
    PathFinding* pf = aStar ? aStar->getComponent<PathFinding>() : nullptr;
    if (!aStar || !aStar->activeInHierarchy()) {
        // Walking is switched off (a dialogue, the diary, the banner, the confirm window).
        if (!prologue && playerAnim) playerAnim->setBool("Walking", false);
        if (pf) pf->wayQueue.clear();
        return;
    }
    if (pf && !pf->wayQueue.empty()) {
        const eng::Vec2 next = pf->wayQueue.front();
        myPos = transform().position() - eng::Vec3(next, 0);
        myPos = {signFacing(myPos.x), signFacing(myPos.y), 0};
        if (playerAnim) {
            playerAnim->setFloat("DirX", myPos.x);
            playerAnim->setFloat("DirY", myPos.y);
            playerAnim->setBool("Walking", true);
        }
        startSequence(WalkingSoundPlay(), "WalkingSoundPlay");
        return;
    }
    // The walk has ended. (In the prologue too: there the scene animates the walk-off itself,
    // but with walking switched off, which the branch above leaves alone; a touch-walk that
    // ends must not leave the child walking on the spot.)
    if (playerAnim) playerAnim->setBool("Walking", false);
}

eng::Sequence Player::WalkingSoundPlay() {
    if (isPlaying) {
        co_await eng::nextFrame();
        co_return;
    }
    isPlaying = true;
    if (GameManager::instance && GameManager::instance->_audio)
        GameManager::instance->_audio->playOneShot(GameManager::instance->playerWalk);
    co_await eng::waitSeconds(0.5);
    isPlaying = false;
}

void Player::onObjectTouch() {
    if (touchRule) touchRule();
}

void Player::describe() {
    eng::ComponentRegistry::instance()
        .component<Player>("Player")
        .field("myPos", &Player::myPos)
        .field("aStar", &Player::aStar)
        .field("playerAnim", &Player::playerAnim)
        .field("isPlaying", &Player::isPlaying);
}

}  // namespace game
