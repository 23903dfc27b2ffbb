// Registration of the extras: the picture diary, the mini-game library, the credits roll.
#pragma once

namespace game {
void registerExtrasComponents();
}  // namespace game
