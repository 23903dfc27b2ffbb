// Registration of the stepping-stone game's components.
#pragma once

namespace game {
void registerCh1Components();
}  // namespace game
