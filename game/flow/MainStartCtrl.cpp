/*
 * Starts the menu music and turns the menu's buttons into confirm windows or scene changes. New
 * game and continue only open a window; what follows is decided by that window's own buttons.
 * Credits and library load their scenes directly after the click.
 */
#include "game/flow/MainStartCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/ConfirmWindowManager.h"

namespace game {

void MainStartCtrl::beforeFirstFrame() {
    eng::SceneObject* camera = engine().world().find("Main Camera");
    eng::AudioSource* music = camera ? camera->getComponent<eng::AudioSource>() : nullptr;
    // A missing camera and a camera without a source end the same way: an error in the log and a
    // menu without music.
    if (!music) {
        eng::Log::error("MainStartCtrl: the scene has no \"Main Camera\" with an AudioSource for the menu music");
        return;
    }
    _audio = music->ref<eng::AudioSource>();
    _audio->play();
}

// Needs a ConfirmWindowManager in the scene, as its instance is used here without a test.
void MainStartCtrl::openConfirmWindow(int num) {
    ConfirmWindowManager::playButtonClick();
    // Runs on the menu, so leaving the menu ends it.
    startSequence(ConfirmWindowManager::instance->ConfirmWindow(num), "ConfirmWindow");
}

void MainStartCtrl::StartBtn() { openConfirmWindow(ConfirmWindowManager::kNewGame); }

void MainStartCtrl::ContinueBtn() { openConfirmWindow(ConfirmWindowManager::kContinue); }

void MainStartCtrl::CreditBtn() {
    ConfirmWindowManager::playButtonClick();
    engine().scenes().loadScene("Credit");
}

void MainStartCtrl::LibraryBtn() {
    GameManager::instance->isCredit = false;
    ConfirmWindowManager::playButtonClick();
    engine().scenes().loadScene("Library");
}

void MainStartCtrl::describe() {
    eng::ComponentRegistry::instance()
        .component<MainStartCtrl>("MainStartCtrl")
        .field("_audio", &MainStartCtrl::_audio)
        .method("StartBtn", &MainStartCtrl::StartBtn)
        .method("ContinueBtn", &MainStartCtrl::ContinueBtn)
        .method("CreditBtn", &MainStartCtrl::CreditBtn)
        .method("LibraryBtn", &MainStartCtrl::LibraryBtn);
}

}  // namespace game
