/*
 * Registers the component under its name, without fields or methods.
 */
#include "game/flow/SoundManager.h"

#include "engine/core/Registry.h"

namespace game {

void SoundManager::describe() { eng::ComponentRegistry::instance().component<SoundManager>("SoundManager"); }

}  // namespace game
