/*
 * Registers the component under its name, with the fields describeRiver adds.
 */
#include "game/story/story4/Story4_2_Manager.h"

namespace game {

void Story4_2_Manager::describe() {
    auto b = eng::ComponentRegistry::instance().component<Story4_2_Manager>("Story4_2_Manager");
    describeRiver(b);
}

}  // namespace game
