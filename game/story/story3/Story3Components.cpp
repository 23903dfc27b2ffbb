/*
 * Enters the chapter's managers, event scripts and touch objects in the component registry by
 * calling the describe method of each class.
 */
#include "game/story/story3/Story3Components.h"

#include "game/story/story3/Story3_1_EventManager.h"
#include "game/story/story3/Story3_1_Manager.h"
#include "game/story/story3/Story3_1_ObjectCtrl.h"
#include "game/story/story3/Story3_2_Event.h"
#include "game/story/story3/Story3_2_Manager.h"
#include "game/story/story3/Story3_2_ObjectCtrl.h"
#include "game/story/story3/Story3_3_EventManager.h"
#include "game/story/story3/Story3_3_Manager.h"
#include "game/story/story3/Story3_3_ObjectCtrl.h"
#include "game/story/story3/Story3_4_Event.h"
#include "game/story/story3/Story3_4_Manager.h"

namespace game {

// A describe method does its work only when it is called, so a component added to this chapter
// needs a line here and its header above. The calls are grouped by scene, from "Story3-1" to
// "Story3-4".
void registerStory3Components() {
    Story3_1_Manager::describe();
    Story3_1_EventManager::describe();
    Story3_1_ObjectCtrl::describe();
    Story3_2_Manager::describe();
    Story3_2_Event::describe();
    Story3_2_ObjectCtrl::describe();
    Story3_3_Manager::describe();
    Story3_3_EventManager::describe();
    Story3_3_ObjectCtrl::describe();
    Story3_4_Manager::describe();
    Story3_4_Event::describe();
}

}  // namespace game
