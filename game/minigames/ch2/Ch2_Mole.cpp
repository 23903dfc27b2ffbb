/*
 * Moves one creature up out of its hole and down again, and answers touches on its head. Start-up
 * records the hole's position, finds its number and drawing layer, and starts Movement, which
 * removes the creature at the end of its way down. Meanwhile frameTick tests new touches and hands
 * a hit to onTouched: a mole adds to the manager's catch count and is removed by Caught, a turtle
 * ends the timer. Movement runs on after a touch, so changes to moveSpeed, initPos and moveTarget
 * take effect at its next step.
 */
#include "game/minigames/ch2/Ch2_Mole.h"

#include "engine/core/Engine.h"
#include "engine/core/StepPace.h"
#include "engine/render/Camera.h"
#include "game/minigames/ch2/Ch2_GameManager.h"
#include "game/minigames/ch2/Ch2_Schedule.h"
#include "game/minigames/ch2/Ch2_Timer.h"

namespace game {

// The index counts from 0, one less than holeNum. For nullptr, as with index 7, the caller leaves
// the layer unchanged.
const char* Ch2_Mole::sortingLayerFor(int index) {
    switch (index) {
        case 0:
        case 2:
        case 3:
            return "Ch2_3P";
        case 1:
        case 4:
            return "Ch2_1P";
        case 5:
        case 6:
            return "Ch2_5P";
        default:
            return nullptr;
    }
}

void Ch2_Mole::onCreate() { audio_ = eng::refTo(object().getComponent<eng::AudioSource>()); }

void Ch2_Mole::onEnable() {
    if (audio_) audio_->playOneShot(emerge);
}

void Ch2_Mole::beforeFirstFrame() {
    sr_ = eng::refTo(object().getComponent<eng::SpriteRenderer>());
    capsule_ = eng::refTo(object().getComponent<eng::CapsuleCollider2D>());
    offset = kOffset;
    // Read before Movement shifts the creature: this position identifies the hole and is also
    // where the way down ends.
    initPos = transform().position().xy();
    initHead = initPos.y + kOffset;
    moveTarget = initPos + eng::Vec2(0, kOffset + kRiseAboveHead);
    existTime = kindExistTime();
    moveSpeed = kindMoveSpeed();
    // A kind that cannot be the turtle drops the flag, whatever the scene or template had set.
    if (!canBeTurtle()) isNamsaeng = false;
    collectEmergePoints();
    chooseSortingLayer();
    startSequence(Movement(), "Movement");
}

void Ch2_Mole::collectEmergePoints() {
    holes.clear();
    // The order of the children decides the hole numbers, and with them the layers and the cases
    // in adjustAfterTouch.
    if (eng::SceneObject* points = engine().world().find("EmergePoints"))
        for (const auto& child : points->children()) holes.push_back(child->ref());
}

void Ch2_Mole::chooseSortingLayer() {
    for (size_t i = 0; i < holes.size(); ++i) {
        if (!holes[i] || !eng::nearlyEqual(holes[i]->transform().position().xy(), initPos)) continue;
        holeNum = static_cast<int>(i) + 1;
        if (const char* layer = sortingLayerFor(static_cast<int>(i)); layer && sr_) sr_->setSortingLayerName(layer);
        return;
    }
}

eng::Sequence Ch2_Mole::Movement() {
    float riseClock = 0;
    eng::StepPace pace(kStepSeconds);
    while (true) {
        const eng::Vec2 at = transform().position().xy();
        if (eng::nearlyEqual(at, moveTarget)) break;
        const float step = pace.frameTime();
        transform().setPosition(eng::moveTowards(at, moveTarget, moveSpeed * step));
        riseClock += step;
        co_await eng::waitSeconds(kStepSeconds);
    }
    // The way down is taken to last as long as the way up, so both come off the total: with
    // existTime 0.6 and a rise of 0.1 s, the hold is 0.4 s.
    co_await eng::waitSeconds(existTime - 2 * riseClock);
    pace = eng::StepPace(kStepSeconds);  // the way down starts after the hold, not across it
    while (true) {
        const eng::Vec2 at = transform().position().xy();
        if (eng::nearlyEqual(at, initPos)) break;
        transform().setPosition(eng::moveTowards(at, initPos, pace.distance(moveSpeed)));
        co_await eng::waitSeconds(kStepSeconds);
    }
    engine().world().destroy(object());
}

bool Ch2_Mole::touchedAt(eng::Vec2 screen) const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Vec2 p = cam->screenToWorld(screen).xy();
    // The width follows the current scale, so narrowing the creature also narrows the area that
    // can be hit; abs keeps it positive for a mirrored one.
    const float width = capsule_ ? capsule_->size.x * std::abs(transform().lossyScale().x) : 0;
    return Ch2_Schedule::isOnHead(p, initHead, transform().position().xy(), offset, width);
}

std::optional<size_t> Ch2_Mole::firstTouchOn(std::span<const eng::Touch> touches,
                                             const std::function<bool(eng::Vec2)>& onHead) {
    // Only a touch that began this frame counts, so a finger held down or dragged onto a head
    // catches nothing.
    for (size_t i = 0; i < touches.size(); ++i)
        if (touches[i].phase == eng::TouchPhase::Began && onHead(touches[i].position)) return i;
    return std::nullopt;
}

void Ch2_Mole::frameTick() {
    auto& input = engine().input();
    if (input.touchCount() == 0 || input.isPointerOverWidget()) return;
    std::vector<eng::Touch> touches;
    for (int i = 0; i < input.touchCount(); ++i) touches.push_back(input.touch(i));
    // Only the first touch of the frame on this creature counts.
    if (!firstTouchOn(touches, [this](eng::Vec2 p) { return touchedAt(p); })) return;
    // Ch2_GameManager::lateTick compares this stamp with the current frame to tell a hit from a
    // touch on the bare field.
    touchedFrame = engine().clock().frameCount();
    onTouched();
}

void Ch2_Mole::onTouched() {
    if (isNamsaeng && canBeTurtle()) {
        playTurtleSound();
        adjustAfterTouch();
        startSequence(TurtleTouched(), "TurtleTouched");
        // The manager sees this flag in its frameTick and settles the result by the catches so
        // far; the turtle itself adds none.
        Ch2_Timer::isTimerEnded = true;
        Ch2_Timer::myTime = Ch2_Timer::kStageSeconds;
        return;
    }
    if (sr_ && hitSprite) sr_->setSprite(hitSprite);
    moveSpeed *= 0.5f;
    if (capsule_) capsule_->setEnabled(false);
    // A further touch on a caught mole stops here, so each mole adds one catch and starts Caught
    // once.
    if (isCorrectTouch) return;
    startSequence(Caught(), "Caught");
    Ch2_GameManager::nowCaughtMole += 1;
    adjustAfterTouch();
    isCorrectTouch = true;
}

void Ch2_Mole::adjustAfterTouch() {
    auto& tr = transform();
    const eng::Vec3 s = tr.localScale();
    auto scaleX = [&](float x) { tr.setLocalScale({x, s.y, s.z}); };
    auto moveX = [&](float x) {
        const eng::Vec3 p = tr.position();
        tr.setPosition(eng::Vec3(x, p.y, p.z));
    };
    switch (holeNum) {
        case 1:
            scaleX(0.7f);
            break;
        case 2:
            initPos.x = moveTarget.x = -4.6f;
            scaleX(0.7f);
            moveX(-4.56f);
            break;
        case 3:
            // Both ends of the path move along with the creature. Movement compares whole
            // positions, so with the old x it would slide sideways back to the former line.
            initPos.x = moveTarget.x = -1.94f;
            moveX(-1.94f);
            scaleX(0.69f);
            break;
        case 4: {
            const eng::Vec3 p = tr.localPosition();
            tr.setLocalPosition({p.x + 0.1f, p.y, p.z});
            scaleX(0.7f);
            break;
        }
        case 5:
            scaleX(0.64f);
            break;
        default:
            break;
    }
}

eng::Sequence Ch2_Mole::Caught() {
    if (audio_) audio_->playOneShot(hit);
    // The mole stays for this time with its hit picture, still moving at the reduced speed, before
    // it is removed.
    co_await eng::waitSeconds(kCaughtSeconds);
    engine().world().destroy(object());
}

eng::Sequence Ch2_Mole::TurtleTouched() {
    if (sr_ && hitSprite) sr_->setSprite(hitSprite);
    // Nothing is removed here; Movement still takes the turtle down and destroys it.
    co_await eng::waitSeconds(kTurtleSeconds);
}

}  // namespace game
