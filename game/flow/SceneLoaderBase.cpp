#include "game/flow/SceneLoaderBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StepPace.h"
#include "game/dialogue/DialogueManager.h"

namespace game {

void SceneLoaderBase::closeDialogueAndDiary() {
    // Without a dialogue box or a progress record there is nothing open to close.
    if (auto& dm = DialogueManager::instance; dm && dm->talking)
        dm->startSequence(dm->ProlongExit(), DialogueManager::kProlongExit);
    if (auto& gm = GameManager::instance; gm && gm->diaryOpened) gm->diaryOpened = false;  // the diary closes itself
    // A hint arrow belongs to the scene that showed it.
    if (auto& gm = GameManager::instance) gm->HideHintArrows();
}

void SceneLoaderBase::findRecord() {
    theGM = GameManager::instance;
    time = 0;
}

void SceneLoaderBase::beforeFirstFrame() {
    sceneName = composeSceneName();
    fadeCg->setAlpha(1);  // fully opaque until the switch
    startSequence(LoadingScene(sceneName), "LoadingScene");
}

eng::Sequence SceneLoaderBase::LoadingScene(std::string name) {
    auto load = engine().scenes().loadSceneAsync(name);  // nullptr: the engine logged why
    if (load) {
        load->allowSceneActivation = false;
        eng::StepPace pace(kPollSeconds);
        pace.steps();  // the first poll counts from here
        while (!load->isDone()) {
            co_await eng::waitSeconds(kPollSeconds);
            // Counts the fixed step, not the real length of the wait: the polls' overrun (as
            // at 60 frames a second, whatever the frame rate) is extra.
            time += kPollSeconds * pace.steps();
            if (load->progress() >= 0.9f) break;
        }
    }
    if (time <= kMinimumSeconds) co_await eng::waitSeconds(kMinimumSeconds - time);
    if (!load || load->failed()) {
        // No dead end on the loading screen: back to the menu, the record as it is, so that
        // continue offers the same place again once the scene exists.
        eng::Log::error("cannot open " + name + ": back to " + kFallbackScene);
        engine().scenes().loadScene(kFallbackScene);
        co_return;
    }
    load->allowSceneActivation = true;
}

}  // namespace game
