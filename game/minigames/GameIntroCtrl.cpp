/*
 * Works as a chain: CountDownStart starts Prolong, which sets isCount; frameTick then runs
 * countDown down and starts PrintStart, which restores the clock and destroys the object.
 * isClicked and isCount are the gates between these steps. The waits and the countdown use real
 * time, because the clock scale stays 0 until the release and scaled time would stand still.
 */
#include "game/minigames/GameIntroCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"

namespace game {

bool GameIntroCtrl::isIntroEnd = false;

// Accepts null and calls setActive only on a change, so frameTick can ask for the same state every
// frame.
void GameIntroCtrl::show(eng::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

void GameIntroCtrl::beforeFirstFrame() {
    engine().clock().setScale(0);
    isClicked = false;
    if (count) show(&count->object(), false);
    isCount = false;
    isIntroEnd = false;
}

void GameIntroCtrl::CountDownStart() {
    // Once the count runs, a tap on the card can start nothing: it still answers.
    if (isClicked) {
        if (GameManager* gm = GameManager::instance.get()) gm->NotNow();
        return;
    }
    startSequence(Prolong(), "Prolong");
}

eng::Sequence GameIntroCtrl::Prolong() {
    co_await eng::waitRealSeconds(kTouchSettleSeconds);
    // A second touch during the first one's wait finds the card already taken.
    if (isClicked) co_return;
    if (title) show(&title->object(), false);
    if (description) show(&description->object(), false);
    if (image) show(&image->object(), false);
    isCount = true;
    if (count) show(&count->object(), true);
    isClicked = true;
}

void GameIntroCtrl::frameTick() {
    if (!isCount) return;
    countDown -= engine().clock().realFrameTime();
    // 2.5 gives 2 and 1.5 gives 1. Values between 1 and -1 both give 0, which is why the end of
    // the count is tested on countDown itself and not on c.
    const int c = static_cast<int>(countDown);  // towards zero
    // A short list or an empty entry gives nullptr, which show ignores, so a missing numeral does
    // not stop the count.
    auto numeral = [this](size_t i) { return i < images.size() && images[i] ? images[i].get() : nullptr; };
    if (c == 0) {
        show(numeral(0), true);
        show(numeral(1), false);
    } else if (c == 1) {
        show(numeral(1), true);
        show(numeral(2), false);
    } else {
        show(numeral(2), true);
    }
    if (countDown < 0) {
        show(numeral(0), false);
        startSequence(PrintStart(), "PrintStart");
    }
}

eng::Sequence GameIntroCtrl::PrintStart() {
    show(start.get(), true);
    // Cleared before the first wait: otherwise frameTick would go on counting below 0 and start
    // this sequence again in each frame.
    isCount = false;
    for (int i = 0; i < kStartSteps; ++i) co_await eng::waitRealSeconds(kStartStepSeconds);
    if (count) show(&count->object(), false);
    show(start.get(), false);
    co_await eng::waitRealSeconds(kLastPauseSeconds);
    engine().clock().setScale(1);
    // The flag is static, so it survives the destruction of the card below. RevealStageNum ends at
    // once while it is false.
    isIntroEnd = true;
    engine().world().destroy(object());
}

void GameIntroCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<GameIntroCtrl>("GameIntroCtrl")
        .field("title", &GameIntroCtrl::title)
        .field("description", &GameIntroCtrl::description)
        .field("image", &GameIntroCtrl::image)
        .field("isClicked", &GameIntroCtrl::isClicked)
        .field("count", &GameIntroCtrl::count)
        .field("isCount", &GameIntroCtrl::isCount)
        .field("countDown", &GameIntroCtrl::countDown)
        .field("images", &GameIntroCtrl::images)
        .field("start", &GameIntroCtrl::start)
        .staticField("isIntroEnd", &GameIntroCtrl::isIntroEnd)
        .method("CountDownStart", &GameIntroCtrl::CountDownStart);
}

}  // namespace game
