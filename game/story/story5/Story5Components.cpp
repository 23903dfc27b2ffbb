/*
 * Enters the managers and event scripts of the road-home scenes in the component registry by
 * calling each class's own describe().
 */
#include "game/story/story5/Story5Components.h"

#include "game/story/story5/Story5_1_Event.h"
#include "game/story/story5/Story5_1_Manager.h"
#include "game/story/story5/Story5_2_Event.h"
#include "game/story/story5/Story5_2_Manager.h"

namespace game {

void registerStory5Components() {
    Story5_1_Manager::describe();
    Story5_1_Event::describe();
    Story5_2_Manager::describe();
    Story5_2_Event::describe();
}

}  // namespace game
