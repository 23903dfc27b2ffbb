/*
 * Registers the slow mole, which adds no fields to the shared ones.
 */
#include "game/minigames/ch2/Ch2_SlowMole.h"

namespace game {

void Ch2_SlowMole::describe() {
    auto b = eng::ComponentRegistry::instance().component<Ch2_SlowMole>("Ch2_SlowMole");
    describeMoleFields(b);
}

}  // namespace game
