/*
 * Registers chapter 1's nine story components in a single call, by running the static describe()
 * of each.
 */
#include "game/story/story1/Story1Components.h"

#include "game/story/story1/Story1_2_Event.h"
#include "game/story/story1/Story1_2_GameManager.h"
#include "game/story/story1/Story1_2_ObjectManager.h"
#include "game/story/story1/Story1_3_Event.h"
#include "game/story/story1/Story1_3_GameManager.h"
#include "game/story/story1/Story1_3_ObjectManager.h"
#include "game/story/story1/Story1_Event.h"
#include "game/story/story1/Story1_GameManager.h"
#include "game/story/story1/Story1_ObjectManager.h"

namespace game {

// Three groups, one per scene, each with its game manager, event script and object component. A
// component added to the chapter needs its include and its describe() call here.
void registerStory1Components() {
    Story1_GameManager::describe();
    Story1_Event::describe();
    Story1_ObjectManager::describe();
    Story1_2_GameManager::describe();
    Story1_2_Event::describe();
    Story1_2_ObjectManager::describe();
    Story1_3_GameManager::describe();
    Story1_3_Event::describe();
    Story1_3_ObjectManager::describe();
}

}  // namespace game
