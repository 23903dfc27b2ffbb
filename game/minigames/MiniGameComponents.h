// Registers the mini-games' components: the shell and each game's pieces.
#pragma once

namespace game {

void registerMiniGameComponents();

}  // namespace game
