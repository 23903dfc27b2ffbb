// What a touch on the child does in each story scene: one table for all of them.
#pragma once

#include <string>

namespace game {

class StorySceneManager;

struct PlayerTouchRule {
    /// The scene; its manager is found through the scene's StorySceneRules.
    const char* scene;
    bool (*condition)(const StorySceneManager&);
    /// Which player-clicked object: 0 `playerClicked`, 1 `playerClicked1`, 2 `playerClicked2`.
    int clicked;
};

class PlayerTouchRules {
public:
    /// Applies the first row of the active scene whose condition holds; true if one did.
    static bool apply(const std::string& sceneName);
    /// Installs the table as the child's touch handler.
    static void install();
};

}  // namespace game
