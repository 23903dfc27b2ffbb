/*
 * Registers the component types the story scenes share and installs the child's touch handler, so
 * that one call to registerStoryComponents() sets up both.
 */
#include "game/story/StoryComponents.h"

#include "game/story/NotNowTap.h"
#include "game/story/PlayerTouchRules.h"
#include "game/story/ShowWith.h"
#include "game/story/Story_DogCtrl.h"
#include "game/story/WaitingTarget.h"
#include "game/story/WalkingOffTap.h"

namespace game {

void registerStoryComponents() {
    Story_DogCtrl::describe();
    ShowWith::describe();
    WaitingTarget::describe();
    NotNowTap::describe();
    WalkingOffTap::describe();
    PlayerTouchRules::install();
}

}  // namespace game
