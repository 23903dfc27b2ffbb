/*
 * Registers the flow components by calling describe() on each class; it has no run-once guard of
 * its own and relies on the one in registerGameComponents(). A new flow component needs a line
 * here.
 */
#include "game/core/FlowComponents.h"

#include "game/core/ConfirmWindowManager.h"
#include "game/core/LoadingPlayerWalking.h"
#include "game/core/MainStartCtrl.h"
#include "game/core/SceneLoader_MiniGame.h"
#include "game/core/SceneLoader_NotMiniGame.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"

namespace game {

void registerFlowComponents() {
    SceneLoader_NotMiniGame::describe();
    SceneLoader_MiniGame::describe();
    LoadingPlayerWalking::describe();
    MainStartCtrl::describe();
    ConfirmWindowManager::describe();
    UIManager::describe();
    SoundManager::describe();
}

}  // namespace game
