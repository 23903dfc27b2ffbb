// Registration of the chapter 0 game's components.
#pragma once

namespace game {
void registerCh0Components();
}  // namespace game
