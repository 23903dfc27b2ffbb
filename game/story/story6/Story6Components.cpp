/*
 * Enters the subway scene's manager, event script and background in the component registry through
 * their describe() methods.
 */
#include "game/story/story6/Story6Components.h"

#include "game/story/story6/Story6_1_Event.h"
#include "game/story/story6/Story6_1_Manager.h"
#include "game/story/story6/Story6_Background.h"

namespace game {

void registerStory6Components() {
    Story6_1_Manager::describe();
    Story6_1_Event::describe();
    Story6_Background::describe();
}

}  // namespace game
