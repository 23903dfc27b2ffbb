// Registration of exploration: the grid and path finder, the child's movement, the cameras.
#pragma once

namespace game {
void registerExploreComponents();
}  // namespace game
