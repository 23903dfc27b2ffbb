/*
 * Registers the still stone, which has only the shared stone fields.
 */
#include "game/minigames/ch1/Ch1_NormalStone.h"

namespace game {

void Ch1_NormalStone::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch1_NormalStone>("Ch1_NormalStone");
    describeStoneFields(b);
}

}  // namespace game
