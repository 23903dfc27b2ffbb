/*
 * Registers the component under its name, with the fields describeHouse lists for the hut
 * managers.
 */
#include "game/story/story3/Story3_3_Manager.h"

#include "engine/core/Registry.h"

namespace game {

void Story3_3_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story3_3_Manager>("Story3_3_Manager");
    describeHouse(b);
}

}  // namespace game
