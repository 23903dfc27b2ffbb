// Registration of the game-flow components: loader scenes, main menu, confirm window.
#pragma once

namespace game {
void registerFlowComponents();
}  // namespace game
