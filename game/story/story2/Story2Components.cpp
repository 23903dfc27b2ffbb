/*
 * Gathers the describe() calls of the cornfield scenes' components behind a single function.
 */
#include "game/story/story2/Story2Components.h"

#include "game/story/story2/Story2_1_Event.h"
#include "game/story/story2/Story2_3_CornCtrl.h"
#include "game/story/story2/Story2_3_Event.h"
#include "game/story/story2/Story2_3_Manager.h"
#include "game/story/story2/Story2_Manager.h"
#include "game/story/story2/Story2_MoleCtrl.h"
#include "game/story/story2/Story2_SortingAreas.h"
#include "game/story/story2/Story2_SoundManager.h"

namespace game {

// A component added to these scenes needs its own describe() line here, or a call to this function
// will not reach it.
void registerStory2Components() {
    Story2_SortingAreas::describe();
    Story2_SoundManager::describe();
    Story2_Manager::describe();
    Story2_1_Event::describe();
    Story2_MoleCtrl::describe();
    Story2_3_Manager::describe();
    Story2_3_Event::describe();
    Story2_3_CornCtrl::describe();
}

}  // namespace game
