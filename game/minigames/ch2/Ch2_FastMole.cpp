/*
 * Registers the fast mole along with the fields that describeMoleFields adds.
 */
#include "game/minigames/ch2/Ch2_FastMole.h"

namespace game {

void Ch2_FastMole::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch2_FastMole>("Ch2_FastMole");
    describeMoleFields(b);
}

}  // namespace game
