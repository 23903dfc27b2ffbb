/*
 * Plays a story scene as a chain of event objects framed by fades. Creation switches the event
 * objects off; EventGenerator() then switches on the one at eventCnt, and that event's script
 * raises the count when it ends. After the last event a closing fade runs, and FadeInAndOut()
 * hands over to SaveGameData(), which writes the progress, saves and loads the next scene.
 * eventCnt thus steers both the chain and what a fade does at its end, while the scene's
 * StorySceneRules row sets the timing and the variants.
 */
#include "game/story/StorySceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "game/core/GameManager.h"

namespace game {
namespace {
constexpr double kFadeStep = 0.0078;   // real seconds per fade step
// 64 steps reach 0.9984 and the 65th 1.014, so a full fade is 65 steps, nominally about 0.51 s.
constexpr float kAlphaStep = 0.0156f;  // alpha per fade step
}  // namespace

const StorySceneRules& StorySceneManager::rules() const { return StorySceneRules::of(createdIn_); }

StorySceneManager* StorySceneManager::of(const std::string& scene) {
    const StorySceneRules* row = StorySceneRules::find(scene);
    eng::SceneObject* o = row ? eng::Engine::current().world().find(row->managerObjectName) : nullptr;
    return o ? o->getComponent<StorySceneManager>() : nullptr;
}

void StorySceneManager::onCreate() {
    // Must come first: the default rules() looks its row up by this name, and the next line
    // already reads it.
    createdIn_ = engine().scenes().activeSceneName();
    if (rules().startsFromBlack) setFadeAlpha(1);
    // Event objects and monologues are stored inactive; the chain alone switches them on.
    for (auto& e : events)
        if (e) e->setActive(false);
    for (auto* clicked : {&playerClicked, &playerClicked1, &playerClicked2})
        if (*clicked) (*clicked)->setActive(false);
    onSceneCreate();
    if (rules().openingFade == StorySceneRules::OpeningFade::OnCreation) startOpeningFade();
}

void StorySceneManager::beforeFirstFrame() {
    onSceneStart();
    if (rules().openingFade == StorySceneRules::OpeningFade::BeforeFirstFrame) startOpeningFade();
}

void StorySceneManager::frameTick() {
    if (rules().chainInLateTick) return;
    EventGenerator();
    afterChain();
}

void StorySceneManager::lateTick() {
    if (rules().chainInLateTick) {
        EventGenerator();
        afterChain();
    }
    afterLateTick();
}

void StorySceneManager::startOpeningFade() {
    // The chain may pass its starting point again while event 0 is current, so the flag keeps the
    // fade to one start per manager.
    if (openingFadeStarted_) return;
    openingFadeStarted_ = true;
    startSequence(FadeInAndOut(1, true), "FadeInAndOut");
}

// With three events, counts 0 to 2 keep the event at that index switched on. At 3 the closing fade
// starts and the count becomes 4, so neither branch matches again and the end is started only
// once.
void StorySceneManager::EventGenerator() {
    const int n = eventCount();
    if (eventCnt < n) {
        auto& ev = events[static_cast<size_t>(eventCnt)];
        if (ev && !ev->activeSelf()) {
            if (eventCnt == 0 && rules().openingFade == StorySceneRules::OpeningFade::FirstChainRun) startOpeningFade();
            beforeSwitchingOn(eventCnt);
            ev->setActive(true);
        }
    } else if (eventCnt == n) {
        beforeClosingFade();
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
    // Steps and waits use real time because FadeInAndOut() has set the game clock's scale to 0 by
    // now.
    eng::StepPace pace(kFadeStep, eng::StepPace::Time::Real);
    do {
        t += kAlphaStep * pace.steps();
        setFadeAlpha(toBlack ? t : 1 - t);
        if (first && rules().faderCall == StorySceneRules::FaderCall::FirstStep) Fader();
        first = false;
        co_await eng::waitRealSeconds(kFadeStep);
    } while (t < 1);
    if (rules().faderCall == StorySceneRules::FaderCall::LastStep) Fader();
}

eng::Sequence StorySceneManager::FadeInAndOut(int check, bool chapter) {
    if (rules().faderCall == StorySceneRules::FaderCall::BeforePanel) Fader();
    if (fadeImage) fadeImage->setEnabled(true);
    // This wait is in game time, so it has to come before the clock is stopped.
    co_await eng::waitSeconds(0.3);
    auto& clock = engine().clock();
    clock.setScale(0);
    if (chapter && rules().chapterTitle && chapterImage) {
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
        if (!rules().darkActionAfterHold) atDarkPoint();
        co_await eng::waitRealSeconds(rules().darkHold);
        if (rules().darkActionAfterHold) atDarkPoint();
        co_await fadeLoop(false);
        co_await eng::waitRealSeconds(hold);
    }
    clock.setScale(1);
    // The count tells the fades apart. With events left, the panel is hidden and play goes on;
    // once the chain has counted past the last event, the panel stays on and the scene is saved
    // and left.
    if (eventCnt < eventCount()) {
        if (fadeImage) fadeImage->setEnabled(false);
    } else {
        startSequence(SaveGameData(), "SaveGameData");
    }
}

void StorySceneManager::writeProgress() {
    auto& gm = *GameManager::instance;
    for (const ProgressWrite& w : rules().progress) gm.*(w.field) = w.value;
}

eng::Sequence StorySceneManager::SaveGameData() {
    // The default rows live in a static table, so this reference outlasts the waits below.
    const StorySceneRules& r = rules();
    if (r.endWaitBefore > 0) co_await eng::waitSeconds(r.endWaitBefore);
    // The record has to be filled before it is saved, and saved before the next scene is loaded.
    writeProgress();
    GameManager::instance->SaveGameData();
    afterSave();
    if (r.endWaitBetween > 0) co_await eng::waitSeconds(r.endWaitBetween);
    beforeNextScene();
    engine().scenes().loadScene(r.nextScene);
    if (r.endWaitAfter > 0) co_await eng::waitSeconds(r.endWaitAfter);
}

}  // namespace game
