/*
 * Gathers the describe() calls of the loader, menu, confirm window, sound, settings and "not now"
 * components into one function. A new flow component needs its header and its describe() call
 * added here by hand, since nothing in this function finds components by itself.
 */
#include "game/flow/FlowComponents.h"

#include "game/flow/ConfirmWindowManager.h"
#include "game/flow/LoadingPlayerWalking.h"
#include "game/flow/MainStartCtrl.h"
#include "game/flow/NotNowArea.h"
#include "game/flow/SceneLoader_MiniGame.h"
#include "game/flow/SceneLoader_NotMiniGame.h"
#include "game/flow/SettingsHoldButton.h"
#include "game/flow/SoundManager.h"
#include "game/flow/SoundSettingsPanel.h"
#include "game/flow/UIManager.h"

namespace game {

void registerFlowComponents() {
    SceneLoader_NotMiniGame::describe();
    SceneLoader_MiniGame::describe();
    LoadingPlayerWalking::describe();
    MainStartCtrl::describe();
    ConfirmWindowManager::describe();
    UIManager::describe();
    SoundManager::describe();
    SettingsHoldButton::describe();
    SoundSettingsPanel::describe();
    NotNowArea::describe();
}

}  // namespace game
