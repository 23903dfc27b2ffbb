/*
 * Runs one bird from its arrival to its replacement, with static flags as the link to the dog, the
 * manager and the carried load. `beforeFirstFrame` gathers the references and starts `walkToSpot`,
 * which keeps the dog from barking until the child has arrived and the bird may fly. `frameTick`
 * moves the bird and watches `GM::bark`; a bark leads to `dropLoad`, and that starts `leave`,
 * which asks for the next bird and destroys this one.
 */
#include "game/minigames/ch3/Ch3_Bird.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/StepPace.h"
#include "game/minigames/ch3/Ch3_BirdTable.h"
#include "game/minigames/ch3/Ch3_GameManager.h"
#include "game/minigames/ch3/Ch3_Player.h"

namespace game {
namespace {
using GM = Ch3_GameManager;
constexpr float kFlightY = 5.58f;
constexpr double kWalkStep = 0.02;

// Gives the x scale alone: 0.6 for the tag "Ch3_Jebi" and 0.7 for other tags, negative when the
// bird is mirrored.
float mirroredScale(const eng::SceneObject& bird, bool positive) {
    const float s = bird.tag() == "Ch3_Jebi" ? 0.6f : 0.7f;
    return positive ? s : -s;
}
}  // namespace

// The height belongs to the sprite being shown, so the drop point moves with the animation. An
// unlisted name gives -1, and `frameTick` then leaves the point where it is.
float Ch3_Bird::dropHeight(const std::string& name) {
    if (name == "backro11") return 4.6f;
    if (name == "backro22") return 5.2f;
    if (name == "cuckoo11") return 5.5f;
    if (name == "cuckoo22") return 6.33f;
    if (name == "jebi11") return 5.3f;
    if (name == "jebi22") return 5.6f;
    return -1;
}

void Ch3_Bird::beforeFirstFrame() {
    audio_ = refTo(object().getComponent<eng::AudioSource>());
    if (eng::SceneObject* child = engine().world().find("Pomuri"))
        playerAnim = refTo(child->getComponent<eng::Animator>());
    renderer_ = refTo(object().getComponent<eng::SpriteRenderer>());
    isBarked = false;
    // An x of 20 lies beyond `kTurnX` (19.33), so flying there takes the bird across the turning
    // edge.
    nextPos = {20, kFlightY, 0};
    isBirdFly = isBirdStop = false;
    movePoints.clear();
    if (eng::SceneObject* points = engine().world().find("PlayerMovePoint"))
        for (const auto& c : points->children()) movePoints.push_back(c->ref());
    for (const auto& c : object().children())
        if (c->name() == "MousePos") mousePos_ = c->ref();
    startSequence(walkToSpot(), "walkToSpot");
}

eng::Sequence Ch3_Bird::walkToSpot() {
    // While this is set `Ch3_Dog::onObjectTouch` refuses to bark. It must be cleared at the end
    // even when the walk is skipped, or the dog would stay silent.
    GM::isfall = true;
    co_await eng::waitSeconds(1);
    // At stage 1 with no catches the table gives spot 3 and bird 2, which flies at 10 units per
    // second.
    const auto spot = static_cast<size_t>(Ch3_BirdTable::spotFor(GM::nowStage, GM::perStage));
    eng::SceneObject* child = Ch3_Player::playerTr.get();
    if (child && spot < movePoints.size() && movePoints[spot]) {
        const eng::Vec3 target = movePoints[spot]->transform().position();
        auto& tr = child->transform();
        const eng::Vec3 scale = tr.localScale();
        // The child faces the way it walks.
        if (tr.position().x > target.x) tr.setLocalScale({-std::abs(scale.x), scale.y, scale.z});
        if (audio_) {
            audio_->setClip(walk);
            audio_->setLoop(true);
            audio_->play();
        }
        eng::StepPace pace(kWalkStep);
        // `playerTr` is tested again after each wait because the child may be gone by then, and
        // `tr` is a plain reference that would not show it.
        while (Ch3_Player::playerTr && !eng::nearlyEqual(tr.position(), target)) {
            if (playerAnim) playerAnim->setBool("Move", true);
            tr.setPosition(eng::moveTowards(tr.position(), target, pace.distance(playerSpeed)));
            co_await eng::waitSeconds(kWalkStep);
        }
        if (playerAnim) playerAnim->setBool("Move", false);
        // Undoes the mirroring done for a walk to the left.
        if (Ch3_Player::playerTr) tr.setLocalScale(scale);
        if (audio_) {
            audio_->stop();
            audio_->setLoop(false);
        }
    }
    speed = Ch3_BirdTable::speedFor(GM::birdNum);
    isBirdFly = true;
    GM::isfall = false;
}

void Ch3_Bird::frameTick() {
    if (mousePos_ && renderer_ && renderer_->sprite()) {
        const float y = dropHeight(renderer_->sprite()->name);
        if (y >= 0) {
            const eng::Vec3 p = mousePos_->transform().position();
            mousePos_->transform().setPosition(eng::Vec3(p.x, y, p.z));
        }
    }
    const eng::Vec3 here = transform().position();
    if (isBirdFly) {
        const eng::Vec2 next = eng::moveTowards(here.xy(), nextPos.xy(), speed * eng::frameTime());
        transform().setPosition(eng::Vec3(next, here.z));
        if (isBirdStop && ((nextPos.x > 0 && here.x > kTurnX) || (nextPos.x < 0 && here.x < -kTurnX)))
            isBirdFly = false;
    }
    if (GM::bark) dropLoad();
    turnAtEdges();
}

void Ch3_Bird::dropLoad() {
    isBarked = true;
    // The turtle falls in place of the fruit at stage 2 after one catch, the same test by which
    // `Ch3_FruitFall` chose the picture under the bird.
    const bool turtle = GM::isNamsaeng && GM::nowStage == 2 && GM::perStage == 1;
    if (turtle) GM::isNamsaeng = false;
    const eng::Ref<eng::SceneObject>& load = turtle ? namsaeng : fruit;
    if (load && mousePos_) {
        eng::SceneObject& copy = engine().world().instantiate(*load, mousePos_->transform().position());
        copy.transform().setRotationZ(transform().rotationZ());
        copy.setActive(true);
    }
    startSequence(leave(), "leave");
    // One bark gives one drop: left set, the flag would make the next `frameTick` drop another
    // load.
    GM::bark = false;
}

// The new targets, -30 and 30, lie past the opposite edge, so the bird crosses that edge and turns
// again. The sign test on the scale limits the flip to the first frame beyond the edge.
void Ch3_Bird::turnAtEdges() {
    const float x = transform().position().x;
    auto& tr = transform();
    const eng::Vec3 s = tr.localScale();
    if (x > kTurnX) {
        nextPos = {-30, kFlightY, 0};
        if (s.x > 0) tr.setLocalScale({mirroredScale(object(), false), s.y, s.z});
    } else if (x < -kTurnX) {
        nextPos = {30, kFlightY, 0};
        if (s.x < 0) tr.setLocalScale({mirroredScale(object(), true), s.y, s.z});
    }
}

// The cry comes 0.5 s after the start and the next bird is asked for 2.5 s later, 3 s in all. The
// manager's `frameTick` picks up `nextBird`.
eng::Sequence Ch3_Bird::leave() {
    isBirdStop = true;
    co_await eng::waitSeconds(0.5);
    if (audio_) audio_->playOneShot(bird);
    co_await eng::waitSeconds(2.5);
    isBarked = false;
    GM::nextBird = true;
    engine().world().destroy(object());
}

void Ch3_Bird::describe() {
    eng::ComponentRegistry::instance()
        .component<Ch3_Bird>("Ch3_Bird")
        .field("speed", &Ch3_Bird::speed)
        .field("nextPos", &Ch3_Bird::nextPos)
        .field("isBirdFly", &Ch3_Bird::isBirdFly)
        .field("isBirdStop", &Ch3_Bird::isBirdStop)
        .field("fruit", &Ch3_Bird::fruit)
        .field("namsaeng", &Ch3_Bird::namsaeng)
        .field("movePoints", &Ch3_Bird::movePoints)
        .field("playerSpeed", &Ch3_Bird::playerSpeed)
        .field("playerAnim", &Ch3_Bird::playerAnim)
        .staticField("isBarked", &Ch3_Bird::isBarked)
        .field("bird", &Ch3_Bird::bird)
        .field("walk", &Ch3_Bird::walk);
}

}  // namespace game
