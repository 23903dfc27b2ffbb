#include "game/story/StorySceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
constexpr double kFadeStep = 0.0078;   // real seconds per fade step
constexpr float kAlphaStep = 0.0156f;  // alpha per fade step
}  // namespace

void StorySceneManager::onCreate() {
    if (rules().startsFromBlack) setFadeAlpha(1);
}

void StorySceneManager::frameTick() {
    if (!rules().chainInLateTick) EventGenerator();
}

void StorySceneManager::lateTick() {
    if (rules().chainInLateTick) EventGenerator();
}

void StorySceneManager::EventGenerator() {
    const int n = eventCount();
    if (eventCnt < n) {
        auto& ev = events[static_cast<size_t>(eventCnt)];
        if (ev && !ev->activeSelf()) {
            beforeSwitchingOn(eventCnt);
            ev->setActive(true);
        }
    } else if (eventCnt == n) {
        if (!rules().closingFadeElsewhere) startSequence(FadeInAndOut(0, false), "FadeInAndOut");
        ++eventCnt;
    }
}

void StorySceneManager::setFadeAlpha(float a) {
    if (fadeImage) fadeImage->setColor({0, 0, 0, a});
}

eng::Sequence StorySceneManager::fadeLoop(bool toBlack) {
    float t = 0;
    bool first = true;
    do {
        t += kAlphaStep;
        setFadeAlpha(toBlack ? t : 1 - t);
        if (first && rules().faderCall == StorySceneRules::FaderCall::FirstStep) Fader();
        first = false;
        co_await eng::waitRealSeconds(kFadeStep);
    } while (t < 1);
    if (rules().faderCall == StorySceneRules::FaderCall::LastStep) Fader();
}

eng::Sequence StorySceneManager::FadeInAndOut(int check, bool chapter) {
    if (fadeImage) fadeImage->setEnabled(true);
    co_await eng::waitSeconds(0.3);
    auto& clock = engine().clock();
    clock.setScale(0);
    if (chapter && rules().hasChapterTitle && chapterImage) {
        chapterImage->setEnabled(true);
        co_await eng::waitRealSeconds(3);
    }
    if (chapterImage && chapterImage->enabled()) chapterImage->setEnabled(false);
    const double hold = rules().fadeHold;
    if (check == 0) {
        co_await fadeLoop(true);
        co_await eng::waitRealSeconds(hold);
    } else if (check == 1) {
        co_await fadeLoop(false);
        co_await eng::waitRealSeconds(hold);
    } else if (check == 2) {
        co_await fadeLoop(true);
        atDarkPoint();
        co_await eng::waitRealSeconds(hold);
        co_await fadeLoop(false);
        co_await eng::waitRealSeconds(hold);
    }
    clock.setScale(1);
    if (eventCnt < eventCount()) {
        if (fadeImage) fadeImage->setEnabled(false);
    } else {
        startSequence(SaveGameData(), "SaveGameData");
    }
}

eng::Sequence StorySceneManager::SaveGameData() {
    if (endWaitBefore() > 0) co_await eng::waitSeconds(endWaitBefore());
    writeProgress();
    GameManager::instance->SaveGameData();
    engine().scenes().loadScene(nextScene());
    co_await eng::waitSeconds(endWaitAfter());
}

}  // namespace game
