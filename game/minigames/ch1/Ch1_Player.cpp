/*
 * Turns a tap into a jump and decides its outcome at take-off, from how the stones stand at that
 * moment. landingPoint picks the target and may already set Lose, launch gives the body its
 * impulse, and PlayerAfterJump takes over halfway, glides her onto the target and settles the
 * landing. The stone count goes up right after take-off, so code that runs after the landing sees
 * the number of the stone reached. Ch1_GameManager::isScreenTouched locks out taps from take-off
 * until the landing or the camera's arrival, and stays set after a loss.
 */
#include "game/minigames/ch1/Ch1_Player.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/StepPace.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch1/Ch1_GameManager.h"
#include "game/minigames/ch1/Ch1_MovingStone.h"
#include "game/minigames/ch1/Ch1_RotatingStone.h"
#include "game/minigames/ch1/Ch1_SinkingStone.h"

namespace game {

namespace {

using Gm = Ch1_GameManager;

// Lists the object first and then its descendants, depth first. With the stones directly under
// "Stones", entry 0 is the group and entry k is stone k; an extra object placed under a stone
// would take a number too and shift all later stones.
void collect(eng::SceneObject& o, std::vector<eng::Ref<eng::SceneObject>>& out) {
    out.push_back(o.ref());
    for (auto& c : o.children()) collect(*c, out);
}

template <class S>
S* stoneOf(eng::SceneObject* o) {
    return o ? o->getComponent<S>() : nullptr;
}

}  // namespace

void Ch1_Player::beforeFirstFrame() {
    isTemp = false;
    stones.clear();
    tmpStones.clear();
    if (eng::SceneObject* s = engine().world().find("Stones")) collect(*s, stones);
    if (eng::SceneObject* s = engine().world().find("TempStones")) {
        collect(*s, tmpStones);
        // Drops the group itself, so these points count from 0, while `stones` keeps its group so
        // that index and stone number agree.
        tmpStones.erase(tmpStones.begin());
    }
    currentStone = eng::refTo(stone(1));
    nextStone = eng::refTo(stone(2));
    nowStoneNum = 1;
    initialAngle = 50;
    jumpSpeed = 6.5f;
    body_ = eng::refTo(object().getComponent<eng::Rigidbody2D>());
    box_ = eng::refTo(object().getComponent<eng::BoxCollider2D>());
    picture_ = eng::refTo(object().getComponent<eng::SpriteRenderer>());
    audio_ = eng::refTo(object().getComponent<eng::AudioSource>());
}

eng::SceneObject* Ch1_Player::stone(size_t k) const { return k < stones.size() ? stones[k].get() : nullptr; }

// False for a stone that does not exist or is not a sinking one.
bool Ch1_Player::stoneSunk(size_t k) const {
    const auto* s = stoneOf<Ch1_SinkingStone>(stone(k));
    return s && s->stoneState == Ch1_SinkingStone::State::Sank;
}

void Ch1_Player::frameTick() {
    const eng::Input& in = engine().input();
    const bool asked = in.touchCount() > 0 || in.keyDown("a") || in.keyDown("A");
    if (!asked || !GameIntroCtrl::isIntroEnd || gameState != GameState::Playing) return;
    if (Gm::isScreenTouched) {
        // Every new tap answers; a finger held down waits quietly for the next jump.
        const bool newTap = in.mouseButtonDown(0) || in.keyDown("a") || in.keyDown("A");
        if (newTap && audio_) audio_->playOneShot(notNow);
        return;
    }
    Gm::isScreenTouched = true;
    if (audio_) audio_->playOneShot(jump);
    // Must come before the count goes up: Jump and landingPoint take nowStoneNum as the stone
    // being left.
    Jump();
    advanceStoneCount();
}

void Ch1_Player::detachFromStone() {
    eng::SceneObject* p = object().parent();
    if (!p) return;
    // Climbs from the stone past its group to whatever holds the group, so the child no longer
    // moves with the stone. If the stone has no group above it, the new parent is null.
    eng::SceneObject* up = p->parent() ? p->parent()->parent() : nullptr;
    object().setParent(up, true);
}

void Ch1_Player::Jump() {
    detachFromStone();
    // Leaving stones 5 and 10 moves the camera on. At 15 it already stands at its last place, and
    // the swipe ends at once.
    if (nowStoneNum % 5 == 0) startSequence(SwipeCamera(), "SwipeCamera");
    // Call this once a jump: besides returning a point it may set Lose, switch off a collider, or
    // change nowStoneNum and nextStone.
    const eng::Vec3 landing = landingPoint();
    const eng::Vec3 here = transform().position();
    if (picture_ && playerSprites.size() > 4) picture_->setSprite(playerSprites[4]);
    if (picture_) picture_->setFlipX(landing.x < here.x);
    // Halfway between the stone being left and the landing point; from here on PlayerAfterJump
    // guides her instead of physics.
    middlePos_x = (landing.x + (currentStone ? currentStone->transform().position().x : here.x)) * 0.5f;
    launch(landing);
    startSequence(PlayerAfterJump(landing), "PlayerAfterJump");
}

// Marks the jump as lost while she is still on the stone, then gives the point in the water to aim
// at. Without such a point the fallback takes off the standing height that PlayerAfterJump adds
// again, so the target is where she stands now.
eng::Vec3 Ch1_Player::failAt(size_t k) {
    Gm::isScreenTouched = true;
    gameState = GameState::Lose;
    if (k < tmpStones.size() && tmpStones[k]) return tmpStones[k]->transform().position();
    return transform().position() - eng::Vec3(0, kStandHeight, 0);  // no such point: into the water here
}

eng::Vec3 Ch1_Player::landingPoint() {
    auto moving = [this](size_t k) { return stoneOf<Ch1_MovingStone>(stone(k)); };
    auto awayRight = [&](size_t k) {
        const Ch1_MovingStone* m = moving(k);
        return m && m->overMiddle && m->mover;
    };
    auto stoneCollider = [&](size_t k) {
        if (eng::SceneObject* s = stone(k))
            if (auto* c = s->getComponent<eng::Collider2D>()) c->setEnabled(false);
    };
    auto turning = [&](size_t k) {
        const auto* r = stoneOf<Ch1_RotatingStone>(stone(k));
        return r ? r->stoneDirection : Ch1_RotatingStone::Direction::Right;
    };
    auto next = [this] { return nextStone ? nextStone->transform().position() : transform().position(); };
    using D = Ch1_RotatingStone::Direction;
    // The case is the stone being left. Before a sliding stone (3, 7 or 14) the jump fails if that
    // stone is in the outer part of its path and still moving right. From a sliding stone it
    // succeeds only in that outer part, whichever way the stone moves. From a turning stone (4 or
    // 13) its direction decides.
    switch (nowStoneNum) {
        case 2:
            return awayRight(3) ? failAt(0) : next();
        case 3:
        case 7:
        case 14: {
            const Ch1_MovingStone* m = moving(static_cast<size_t>(nowStoneNum));
            if (m && m->overMiddle) return next();
            // The stone was still coming back: the child jumps short, into the water.
            if (nowStoneNum != 14) eng::Log::info("temp위치로");
            // Switched off so that the stone she is leaving cannot catch the short jump.
            stoneCollider(static_cast<size_t>(nowStoneNum));
            return failAt(nowStoneNum == 3 ? 1 : nowStoneNum == 7 ? 7 : 13);
        }
        case 4:
        case 13: {
            const bool first = nowStoneNum == 4;
            switch (turning(static_cast<size_t>(nowStoneNum))) {
                case D::Down:
                    // Back one stone, without a loss: the count then advances onto it again.
                    nowStoneNum -= 2;
                    // From stone 4 the count drops to 2 and the next stone becomes 3;
                    // advanceStoneCount then makes the count 3 and picks stone 4 as next again, so
                    // she stands one stone back. From 13 she returns to 12 in the same way.
                    nextStone = eng::refTo(stone(first ? 3 : 12));
                    return tmpStones.size() > (first ? 2u : 9u) && tmpStones[first ? 2 : 9]
                               ? tmpStones[first ? 2 : 9]->transform().position()
                               : next();
                case D::Left:
                    return failAt(first ? 3 : 8);
                case D::Up:
                    return failAt(first ? 5 : 11);
                case D::Right:
                    if (first) return next();
                    if (awayRight(14)) return failAt(12);
                    return next() + eng::Vec3(1, 0, 0);
            }
            return next();
        }
        case 6:
            return awayRight(7) ? failAt(6) : next();
        default:
            return next();
    }
}

void Ch1_Player::launch(eng::Vec3 target) {
    if (!body_) return;
    const float g = eng::Physics2D::gravity().magnitude();
    const float theta = initialAngle * 0.017453292f;
    const eng::Vec3 here = transform().position();
    const eng::Vec2 to = target.xy() - here.xy();
    const float d = to.magnitude();
    const float h = std::fabs(to.y);
    // Take-off speed of a throw at a fixed angle that covers distance d. For 4 units on the level
    // at 50 degrees, with gravity 9.81, it is about 6.3: 4.06 across and 4.84 up, which is 0.99
    // seconds of flight and 4 units of way.
    const float v = (1 / std::cos(theta)) * std::sqrt(0.5f * g * d * d / (h + d * std::tan(theta)));
    // Turned about the vertical axis towards the landing point: the x speed takes the cosine
    // of the angle between the rightward direction and the way to the landing point.
    const float turn = d > 0 ? std::acos(std::clamp(to.x / d, -1.0f, 1.0f)) : 0;
    const eng::Vec2 speed{v * std::cos(theta) * std::cos(turn), v * std::sin(theta)};
    body_->wakeUp();
    // An impulse of speed times mass gives a resting body exactly that speed, whatever it weighs.
    body_->addImpulse(speed * body_->mass);
}

void Ch1_Player::advanceStoneCount() {
    ++nowStoneNum;
    currentStone = nextStone;
    // The group takes up entry 0, so with 17 entries the last stone is 16. A count of 15 still has
    // a next stone; the jump that makes it 16 wins.
    if (nowStoneNum < static_cast<int>(stones.size()) - 1)
        nextStone = eng::refTo(stone(static_cast<size_t>(nowStoneNum + 1)));
    else
        gameState = GameState::Win;  // the jump to the bank is under way
}

eng::Sequence Ch1_Player::PlayerAfterJump(eng::Vec3 landing) {
    // Off during the flight, so that she does not strike stones on her way.
    if (box_) box_->setEnabled(false);
    const eng::Vec3 target = landing + eng::Vec3(0, kStandHeight, 0);
    // The glide onto the stone moves by the game time gone since the last look, so the child
    // lands as soon at 30 frames a second as at 240 (a step of one frame's time per look made
    // the glide four times slower on a fast screen, and the sliding stones left without her).
    eng::StepPace pace(kPollSeconds);
    while (!eng::nearlyEqual(transform().position(), eng::Vec3(target.xy(), transform().position().z))) {
        const float reach = pace.distance(jumpSpeed);  // every look counts, moving or not
        const float x = transform().position().x;
        // True in the second half of the way, for a jump to either side. From x = 0 to 4 physics
        // carries her up to 2; then the body sleeps and she glides straight to the target.
        const bool past = (target.x >= x && x >= middlePos_x) || (target.x < x && x < middlePos_x);
        if (past) {
            if (body_) body_->sleep();
            const eng::Vec3 here = transform().position();
            const eng::Vec2 step = eng::moveTowards(here.xy(), target.xy(), reach);
            transform().setPosition(eng::Vec3(step, here.z));
        }
        co_await eng::waitSeconds(kPollSeconds);
    }
    if (nowStoneNum == 9) startSequence(NamsaengAudio(), "NamsaengAudio");
    if (nowStoneNum == 16 && audio_) audio_->playOneShot(arriveLand);
    // A stone that has already sunk gives no footstep.
    if (gameState != GameState::Lose && !((nowStoneNum == 8 || nowStoneNum == 12) && stoneSunk(nowStoneNum)))
        startSequence(StepStones(), "StepStones");
    if (box_) box_->setEnabled(true);
    if (body_) body_->wakeUp();
    co_await eng::waitSeconds(kLandedPauseSeconds);
    if (picture_ && !playerSprites.empty()) picture_->setSprite(playerSprites[0]);
    if (picture_) picture_->setFlipX(false);
    if (gameState == GameState::Lose) {
        // Gravity goes off here, and shortly after it the body sleeps and the box is switched off,
        // so physics leaves her in place while Ch1_GameManager::Ending lowers her.
        fallIntoWater();
        if (!isTemp) {
            isTemp = true;
            co_await eng::waitSeconds(0.1);
            if (body_) body_->sleep();
            if (box_) box_->setEnabled(false);
        } else if (box_) {
            box_->setEnabled(false);
        }
    } else if (!isSequenceRunning("SwipeCamera")) {
        // While the camera still moves on, it keeps touches off and frees them on arrival.
        Gm::isScreenTouched = false;
    }
}

void Ch1_Player::fallIntoWater() {
    if (picture_ && playerSprites.size() > 5) picture_->setSprite(playerSprites[5]);
    const eng::Vec3 s = transform().localScale();
    transform().setLocalScale({kFallenScale, kFallenScale, s.z});
    // Stops the sliding stones and the turtle's animation at their next tick.
    Gm::isClearStopStone = true;
    if (audio_) audio_->playOneShot(fallRiver);
    if (body_) body_->gravityScale = 0;
}

void Ch1_Player::touching(const eng::Collision& c) {
    // While touches are locked nothing is judged here, so a sunken stone or the river bed counts
    // only once the landing has released them.
    if (Gm::isScreenTouched || gameState != GameState::Playing) return;
    if (c.otherTag == "Ch1_RotatingStone") {
        const auto* r = c.other ? c.other->getComponent<Ch1_RotatingStone>() : nullptr;
        if (!r || !picture_) return;
        using D = Ch1_RotatingStone::Direction;
        // She faces the way the stone points, which is also the direction landingPoint judges, so
        // her pose tells the player where a jump would go. Sprites 0 to 3 are these poses, 4 is
        // the jump and 5 the fall.
        const size_t pose = r->stoneDirection == D::Right  ? 0
                            : r->stoneDirection == D::Down ? 1
                            : r->stoneDirection == D::Up   ? 2
                                                           : 3;
        picture_->setFlipX(false);
        if (pose < playerSprites.size()) picture_->setSprite(playerSprites[pose]);
        return;
    }
    const bool sunk = c.otherTag == "Ch1_sinkingStone" && c.other && c.other->getComponent<Ch1_SinkingStone>() &&
                      c.other->getComponent<Ch1_SinkingStone>()->stoneState == Ch1_SinkingStone::State::Sank;
    const bool bed = c.otherTag == "Ch1_BottomWall";
    if (!sunk && !bed) return;
    if (bed) detachFromStone();
    gameState = GameState::Lose;
    Gm::isScreenTouched = true;
    fallIntoWater();
    if (box_) box_->setEnabled(false);
}

eng::Sequence Ch1_Player::StepStones() {
    co_await eng::waitSeconds(kStepSoundDelay);
    // Tested after the delay, since the stone may have sunk in the meantime. Stone 9 is left to
    // NamsaengAudio, which repeats the turtle's own sound.
    const bool quiet = nowStoneNum == 9 || (nowStoneNum == 8 && stoneSunk(8)) || (nowStoneNum == 12 && stoneSunk(12));
    if (!quiet && audio_) audio_->playOneShot(stepStone);
}

eng::Sequence Ch1_Player::NamsaengAudio() {
    // The count leaves 9 at her next take-off, and that ends the loop.
    while (nowStoneNum == 9) {
        co_await eng::waitSeconds(kTurtleSoundEvery);
        if (audio_) audio_->playOneShot(stepNamsaeng);
    }
}

eng::Sequence Ch1_Player::SwipeCamera() {
    // This has to run before advanceStoneCount turns the 5 into 6, or the first swipe would go to
    // the second place.
    const float targetX = nowStoneNum == 5 ? 25.2f : 50.17f;
    eng::SceneObject* cam = engine().world().find("Main Camera");
    eng::StepPace pace(kPollSeconds);
    for (;;) {
        if (!cam) co_return;
        const eng::Vec3 at = cam->transform().position();
        // The exact comparison relies on moveTowards giving the target itself once it is within
        // reach.
        if (at.x == targetX) {
            Gm::isScreenTouched = false;
            co_return;
        }
        const eng::Vec3 to{targetX, 0, -10};
        cam->transform().setPosition(eng::moveTowards(at, to, pace.distance(kCameraSpeed)));
        // Set again at every step, so touches stay locked if she lands before the camera arrives.
        Gm::isScreenTouched = true;
        co_await eng::waitSeconds(kPollSeconds);
    }
}

void Ch1_Player::describe() {
    auto& reg = eng::ComponentRegistry::instance();
    // Registers the names of the states ahead of the component whose gameState field uses them.
    reg.enumeration<GameState>("Ch1_Player.GameState", {{"Playing", GameState::Playing},
                                                        {"Lose", GameState::Lose},
                                                        {"Win", GameState::Win},
                                                        {"Nothing", GameState::Nothing}});
    reg.component<Ch1_Player>("Ch1_Player")
        .field("initialAngle", &Ch1_Player::initialAngle)
        .field("jumpSpeed", &Ch1_Player::jumpSpeed)
        .field("currentStone", &Ch1_Player::currentStone)
        .field("nextStone", &Ch1_Player::nextStone)
        .field("stones", &Ch1_Player::stones)
        .field("tmpStones", &Ch1_Player::tmpStones)
        .field("playerSprites", &Ch1_Player::playerSprites)
        .field("nowStoneNum", &Ch1_Player::nowStoneNum)
        .field("middlePos_x", &Ch1_Player::middlePos_x)
        .field("isTemp", &Ch1_Player::isTemp)
        .field("gameState", &Ch1_Player::gameState)
        .field("jump", &Ch1_Player::jump)
        .field("stepStone", &Ch1_Player::stepStone)
        .field("stepNamsaeng", &Ch1_Player::stepNamsaeng)
        .field("fallRiver", &Ch1_Player::fallRiver)
        .field("arriveLand", &Ch1_Player::arriveLand)
        .field("notNow", &Ch1_Player::notNow);
}

}  // namespace game
