/*
 * Calls describe() on the prologue's three components, so that one call enters them all in the
 * component registry.
 */
#include "game/story/story0/Story0Components.h"

#include "game/story/story0/Story0_GameManager.h"
#include "game/story/story0/Story0_ObjectManager.h"
#include "game/story/story0/Story0_SoundManager.h"

namespace game {

void registerStory0Components() {
    Story0_SoundManager::describe();
    Story0_GameManager::describe();
    Story0_ObjectManager::describe();
}

}  // namespace game
