// Registration of the chapter 2 game's components.
#pragma once

namespace game {
void registerCh2Components();
}  // namespace game
