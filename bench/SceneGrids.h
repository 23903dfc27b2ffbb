// The navigation grids of the game's own scenes, as the child walks on them: each scene is
// opened headless by the real game (obstacle colliders, layers and all), and the walkable
// cells of its "A*" grid are read back, so that the A* benchmark can time the searches the
// game really does.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct SceneGrid {
    std::string scene;
    int width = 0, height = 0;   // cells along x and y
    std::vector<char> walkable;  // row by row: index y * width + x
};

/// The scenes of the catalogue that have an "A*" grid.
std::vector<std::string> walkableScenes();

/// Opens `scene` headless and reads its grid. Throws std::runtime_error naming the scene when
/// it does not open or has no "A*" grid.
SceneGrid loadSceneGrid(const std::string& scene);

}  // namespace bench
