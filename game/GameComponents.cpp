#include "game/GameComponents.h"

#include "game/core/FlowComponents.h"
#include "game/core/GameManager.h"
#include "game/dialogue/DialogueComponents.h"
#include "game/explore/DepthSort.h"
#include "game/explore/FollowCam.h"
#include "game/explore/Grid.h"
#include "game/explore/Moving.h"
#include "game/explore/PathFinding.h"
#include "game/explore/PathRequestManager.h"
#include "game/explore/Player.h"
#include "game/explore/PlayerCtrl.h"
#include "game/explore/TouchInfo.h"
#include "game/explore/WalkCadence.h"
#include "game/minigames/MiniGameComponents.h"
#include "game/story/StoryComponents.h"

namespace game {

void registerGameComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    // Progress and flow.
    GameManager::describe();
    registerFlowComponents();
    // Dialogue, item banner, picture diary.
    registerDialogueComponents();
    // Exploration.
    Grid::describe();
    PathFinding::describe();
    PathRequestManager::describe();
    Player::describe();
    PlayerCtrl::describe();
    Moving::describe();
    TouchInfo::describe();
    TOUCHED::describe();
    Unit::describe();
    FollowCam::describe();
    SMOOTHCAM::describe();
    Cam::describe();
    DepthSort::describe();
    WalkCadence::describe();
    // Story scenes.
    registerStoryComponents();
    // Mini-games.
    registerMiniGameComponents();
}

}  // namespace game
