#include "game/story/StoryComponents.h"

#include "game/story/NotNowTap.h"
#include "game/story/PlayerTouchRules.h"
#include "game/story/ShowWith.h"
#include "game/story/Story_DogCtrl.h"
#include "game/story/WaitingTarget.h"
#include "game/story/story0/Story0_GameManager.h"
#include "game/story/story0/Story0_ObjectManager.h"
#include "game/story/story0/Story0_SoundManager.h"

namespace game {

void registerStoryComponents() {
    Story_DogCtrl::describe();
    ShowWith::describe();
    WaitingTarget::describe();
    NotNowTap::describe();
    Story0_SoundManager::describe();
    Story0_GameManager::describe();
    Story0_ObjectManager::describe();
    PlayerTouchRules::install();
}

}  // namespace game
