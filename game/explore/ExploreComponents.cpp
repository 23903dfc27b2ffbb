/*
 * Runs the describe functions of the exploration components one after another; those whose code is
 * at hand each add their type and its fields to the engine's shared registry, so a new component
 * needs a describe of its own and a call here.
 */
#include "game/explore/ExploreComponents.h"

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

namespace game {

void registerExploreComponents() {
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
}

}  // namespace game
