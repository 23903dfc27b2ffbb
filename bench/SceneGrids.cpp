#include "bench/SceneGrids.h"

#include <filesystem>
#include <stdexcept>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/explore/Grid.h"

namespace bench {

std::vector<std::string> walkableScenes() { return {"TestingScene", "FOR_PRACTICE_SCENE", "Story0-1"}; }

SceneGrid loadSceneGrid(const std::string& scene) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("wayhome-bench-" + scene);
    fs::remove_all(data);
    fs::create_directories(data);

    app::AppOptions options;
    options.headless = true;
    options.scene = scene;
    options.dataDir = data.string();
    eng::Log::setEcho(false);
    app::Application game(options);
    if (std::string err = game.start(); !err.empty()) throw std::runtime_error(scene + ": " + err);
    // The grid is built when the scene's objects are created; a couple of frames let the
    // scene settle as it does on screen.
    for (int i = 0; i < 3; ++i) game.frame();
    if (game.engine().scenes().activeSceneName() != scene) throw std::runtime_error(scene + ": the scene did not open");

    // "A*" is the first child of "A**", and may be switched off while the scene opens.
    eng::SceneObject* holder = game.engine().world().findPath("A**/A*");
    game::Grid* grid = holder ? holder->getComponent<game::Grid>() : nullptr;
    if (!grid || !grid->grid) throw std::runtime_error(scene + ": no \"A*\" grid");

    SceneGrid out;
    out.scene = scene;
    out.width = grid->grid->sizeX();
    out.height = grid->grid->sizeY();
    out.walkable.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.walkable[static_cast<std::size_t>(y) * out.width + x] = grid->grid->at(x, y).walkable ? 1 : 0;
    fs::remove_all(data);
    return out;
}

}  // namespace bench
