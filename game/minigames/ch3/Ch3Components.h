// Registration of the bird-and-fruit game's components.
#pragma once

namespace game {
void registerCh3Components();
}  // namespace game
