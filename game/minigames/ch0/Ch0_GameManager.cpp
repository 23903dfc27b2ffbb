/*
 * Runs the turtle game by polling: a frame first judges the stage, then counts a tap, then shows a
 * decided result and the newest hole. A stage goes from banner to startStage, which starts the
 * timer, and the timer answers by raising Ch0_Timer::isTimerEnded. Raised before the turtle is
 * hidden, that flag loses the game; afterwards it starts ShowRotateCar, which opens the next stage
 * or wins. Stage number and hidden state are static, because the car and the timer flags are
 * shared between components that hold no reference to one another.
 */
#include "game/minigames/ch0/Ch0_GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/GameIntroCtrl.h"
#include "game/minigames/ch0/Ch0_Timer.h"
#include "game/minigames/ch0/Ch3_CarMover.h"

namespace game {
namespace {
constexpr eng::Color kMarkerGrey{0.45f, 0.45f, 0.45f, 1};
}  // namespace

// The integer division makes 4 taps give -1, 5 to 9 taps 0, and 30 to 34 taps 5.
int Ch0_GameManager::holeIndex(int taps) { return taps / kTapsPerHole - 1; }

void Ch0_GameManager::onEnable() { isCompleted = false; }

void Ch0_GameManager::onCreate() {
    // Ch0_Timer stops the clock when a stage is lost, so a new game sets it going again. The
    // static stage number and hidden state outlive the component too and are reset with it.
    engine().clock().setScale(1);
    nowStage = 0;
    isClear = 0;
    isEnded = false;
    isCompleted = false;
    show(completeImage, false);
    touchCount = 0;
}

void Ch0_GameManager::beforeFirstFrame() {
    isHideClicked = false;
    _audio = eng::refTo(object().getComponent<eng::AudioSource>());
    for (size_t i = 0; i < stageTurtles.size(); ++i) {
        setMarker(static_cast<int>(i), false);
        show(stageTurtles[i], false);
    }
    if (hideBtn) hideBtn->setEnabled(false);
    show(timerImage, false);
    hideResultPanel();
    setTurtleSprite(0);
    show(hiddenTurtle, false);
    hideHoles();
}

void Ch0_GameManager::frameTick() {
    checkStage();
    countTap();
    showResultIfDecided();
    drawHoles();
}

void Ch0_GameManager::checkStage() {
    if (isClear == 3) return;
    // Worked out afresh each frame until the result is shown. The timer's end counts as a loss
    // only while the turtle is out; the tap count plays no part in it.
    isClear = Ch0_Timer::isTimerEnded && !isCompleted ? 1 : 0;
    if (nowStage == 0) {
        if (!GameIntroCtrl::isIntroEnd) return;
        nowStage = 1;
        hideHoles();
        startBanner();
        setMarker(0, true);
        return;
    }
    if (touchCount < tapsNeeded(nowStage)) return;
    if (!isCompleted) {
        // Lets the button be set up and Blink start once a stage, although this branch is reached
        // in every frame between the last needed tap and the press.
        if (!isHideClicked) {
            setHideImage(eng::Color::white());
            if (hideBtn) hideBtn->setEnabled(true);
            startSequence(Blink(), "Blink");
            isHideClicked = true;
        }
        return;
    }
    isHideClicked = false;
    if (Ch0_Timer::isTimerEnded) {
        // Lowered before the sequence starts, or the next frame would send the car over the hole a
        // second time.
        Ch0_Timer::isTimerEnded = false;
        startSequence(ShowRotateCar(nowStage), "ShowRotateCar");
    }
}

void Ch0_GameManager::countTap() {
    const eng::Input& in = engine().input();
    if (in.touchCount() == 0 || in.isPointerOverWidget() || !isEnded) return;
    // A finger held down counts once, at its first contact.
    if (in.touch(0).phase != eng::TouchPhase::Began) return;
    ++touchCount;
    if (_audio) _audio->playOneShot(digSound);
    startSequence(Dig(), "Dig");
}

void Ch0_GameManager::showResultIfDecided() {
    if (isClear != 1 && isClear != 2) return;
    const bool win = isClear == 2;
    isClear = 3;
    ShowResult(win);
}

void Ch0_GameManager::drawHoles() {
    // The range test drops -1 and anything past the last picture. At most one tap is counted a
    // frame, so no picture is skipped, and those already shown stay until hideHoles.
    const int k = holeIndex(touchCount);
    if (k >= 0 && k < static_cast<int>(holes.size())) show(holes[static_cast<size_t>(k)], true);
}

void Ch0_GameManager::hideHoles() {
    for (auto& h : holes) show(h, false);
}

void Ch0_GameManager::startBanner() {
    isEnded = false;
    startSequence(RevealStageNum(nowStage), "RevealStageNum");
}

void Ch0_GameManager::startStage(int) {
    for (auto& m : stageTurtles) show(m, true);
    // The car mover rewound the clip when the stage number changed, before the banner; from stage
    // 2 on it is rewound again here, so the car's run begins together with the timer.
    if (nowStage != 1 && Ch3_CarMover::carAnim) Ch3_CarMover::carAnim->rewind(Ch3_CarMover::kClip);
    isEnded = true;
    setHideImage({1, 1, 1, 0});
    CallTimer();
    if (_audio) _audio->playOneShot(carSound);
    showTurtle(true);
}

void Ch0_GameManager::hideWithResult() {
    for (auto& m : stageTurtles) show(m, false);
    show(timerImage, false);
    // The hide button goes too: beside the result it would only be a button that does nothing.
    setHideImage({1, 1, 1, 0});
    if (hideBtn) hideBtn->setEnabled(false);
}

void Ch0_GameManager::clearTimerFlags() { Ch0_Timer::isTimerEnded = false; }

void Ch0_GameManager::ClickHideBtn() {
    // While the game stands still (the second after the time ran out with the turtle still
    // out, or the result panel) the car has come: a late press would leave the stage neither
    // lost nor able to go on, the clock standing at 0.
    if (!isEnded || engine().clock().scale() == 0) return;
    // Ends Blink, and reaches Ch0_Timer through stageCompleted(): the timer then reports its end
    // without first stopping the clock.
    isCompleted = true;
    showTurtle(false);
    if (_audio) _audio->playOneShot(hideSound);
    setHideSprite(2);
}

eng::Sequence Ch0_GameManager::Dig() {
    setTurtleSprite(1);
    co_await eng::waitSeconds(kDigSeconds);
    setTurtleSprite(0);
}

eng::Sequence Ch0_GameManager::Blink() {
    while (!isCompleted) {
        setHideSprite(1);
        co_await eng::waitSeconds(kBlinkSeconds);
        // The press may come during the wait; without this second test frame 0 would replace the
        // hidden-turtle sprite that ClickHideBtn has just set. The flag stays set through the
        // 2.9-second car pass, so the loop ends before the next stage clears it.
        if (isCompleted) break;
        setHideSprite(0);
        co_await eng::waitSeconds(kBlinkSeconds);
    }
}

eng::Sequence Ch0_GameManager::ShowRotateCar(int stage) {
    if (stage < kStages && _audio) _audio->playOneShot(stuckSound);
    co_await eng::waitSeconds(kCarPassSeconds);
    if (stage >= kStages) {
        // The result is shown at once, since the next checkStage would overwrite the 2 with 0 or
        // 1.
        isClear = 2;
        showResultIfDecided();
        setHideImage({1, 1, 1, 0});
        co_return;
    }
    // No wait may come between clearing this flag and clearing the tap count: checkStage would see
    // the old taps with the turtle out and bring the hide button back early.
    isCompleted = false;
    ++nowStage;
    touchCount = 0;
    hideHoles();
    // Markers count from 0, so the finished stage's number is the index of the next one: after
    // stage 1, marker 1 (the second) turns white.
    setMarker(stage, true);
    if (hideBtn) hideBtn->setEnabled(false);
    startBanner();
}

void Ch0_GameManager::setMarker(int index, bool reached) {
    if (index < 0 || index >= static_cast<int>(stageTurtles.size())) return;
    if (auto& m = stageTurtles[static_cast<size_t>(index)]) m->setColor(reached ? eng::Color::white() : kMarkerGrey);
}

// Alpha 0 makes the button's picture vanish without switching its object off; whether it takes
// presses is set separately with setEnabled.
void Ch0_GameManager::setHideImage(eng::Color c) {
    if (!hideBtn) return;
    if (auto* image = hideBtn->object().getComponent<eng::Image>()) image->setColor(c);
}

void Ch0_GameManager::setHideSprite(int index) {
    if (!hideBtn || index >= static_cast<int>(hideSprite.size())) return;
    if (auto* image = hideBtn->object().getComponent<eng::Image>())
        image->setSprite(hideSprite[static_cast<size_t>(index)]);
}

void Ch0_GameManager::showTurtle(bool on) {
    show(namSaeng, on);
    show(hiddenTurtle, !on);
}

void Ch0_GameManager::setTurtleSprite(int index) {
    if (!namSaeng || index >= static_cast<int>(digSprites.size())) return;
    if (auto* sr = namSaeng->getComponent<eng::SpriteRenderer>()) sr->setSprite(digSprites[static_cast<size_t>(index)]);
}

void Ch0_GameManager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch0_GameManager>("Ch0_GameManager");
    describeTimedFields(b)
        .field("touchCount", &Ch0_GameManager::touchCount)
        .staticField("nowStage", &Ch0_GameManager::nowStage)
        .field("isClear", &Ch0_GameManager::isClear)
        .field("isEnded", &Ch0_GameManager::isEnded)
        .staticField("isCompleted", &Ch0_GameManager::isCompleted)
        .field("isHideClicked", &Ch0_GameManager::isHideClicked)
        .field("stageTurtles", &Ch0_GameManager::stageTurtles)
        .field("hideBtn", &Ch0_GameManager::hideBtn)
        .field("hideSprite", &Ch0_GameManager::hideSprite)
        .field("namSaeng", &Ch0_GameManager::namSaeng)
        .field("digSprites", &Ch0_GameManager::digSprites)
        .field("hiddenTurtle", &Ch0_GameManager::hiddenTurtle)
        .field("holes", &Ch0_GameManager::holes)
        .field("completeImage", &Ch0_GameManager::completeImage)
        .field("digSound", &Ch0_GameManager::digSound)
        .field("hideSound", &Ch0_GameManager::hideSound)
        .field("carSound", &Ch0_GameManager::carSound)
        .field("stuckSound", &Ch0_GameManager::stuckSound)
        .method("ClickHideBtn", &Ch0_GameManager::ClickHideBtn);
}

}  // namespace game
