// Registers the mini-game shell's components; each game's folder (ch0 … ch4) registers its own.
#pragma once

namespace game {

void registerMiniGameComponents();

}  // namespace game
