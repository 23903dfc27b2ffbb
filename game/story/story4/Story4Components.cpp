/*
 * Registers the riverside scenes' components by calling describe() on each, as with
 * Story4_FireCtrl, whose describe() enters the type and its field in the ComponentRegistry. A new
 * component for these scenes needs its own call here.
 */
#include "game/story/story4/Story4Components.h"

#include "game/story/story4/Story4_2_Event.h"
#include "game/story/story4/Story4_2_Manager.h"
#include "game/story/story4/Story4_3_Event.h"
#include "game/story/story4/Story4_3_Manager.h"
#include "game/story/story4/Story4_Event.h"
#include "game/story/story4/Story4_FireCtrl.h"
#include "game/story/story4/Story4_Manager.h"
#include "game/story/story4/Story4_SoundManager.h"

namespace game {

void registerStory4Components() {
    Story4_SoundManager::describe();
    Story4_FireCtrl::describe();
    Story4_Manager::describe();
    Story4_Event::describe();
    Story4_2_Manager::describe();
    Story4_2_Event::describe();
    Story4_3_Manager::describe();
    Story4_3_Event::describe();
}

}  // namespace game
