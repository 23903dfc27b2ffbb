// Registration of the chapter 4 game's components.
#pragma once

namespace game {
void registerCh4Components();
}  // namespace game
