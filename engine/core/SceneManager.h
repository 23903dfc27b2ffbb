// Scenes by name: the catalogue, loading (always replacing the open scene, at the end of
// the frame) and loading in the background with activation held back.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class SceneObject;

/// A background load, as the game sees it.
class AsyncLoad {
public:
    /// 0 .. 1; at least 0.9 once the scene is ready and only waits for activation.
    float progress() const { return progress_; }
    /// True once the new scene has replaced the old one (or the load failed).
    bool isDone() const { return done_; }
    /// Whether the scene may replace the open one as soon as it is ready.
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class SceneManager;
    std::string name_;
    float progress_ = 0;
    bool done_ = false, failed_ = false, built_ = false;
    double readyAt = 0;  // real time when the simulated slow load is over
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);

    /// Reads the catalogue file ({"scenes": {"Name": "file.json"}}) next to the scenes.
    /// Returns an error message, or "".
    std::string loadCatalogue(const std::string& path);
    /// Adds or replaces one catalogue entry (a path relative to assets/scenes, or absolute).
    void addScene(const std::string& name, const std::string& file);
    bool inCatalogue(const std::string& name) const { return catalogue_.count(name) > 0; }
    std::vector<std::string> sceneNames() const;
    /// The file of a catalogued scene ("" when not catalogued).
    std::string fileOf(const std::string& name) const;

    /// Replaces the open scene by `name` at the end of this frame. An unknown name, or a
    /// catalogued scene whose file is missing, is logged ("scene not found: NAME") and
    /// changes nothing.
    void loadScene(const std::string& name);
    /// Starts loading `name` in the background; nullptr (logged) when it does not exist.
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
    /// Name of the open scene ("" before the first).
    const std::string& activeSceneName() const { return active_; }
    /// Loads a scene at once, outside any frame (start-up). False when it failed (logged).
    bool loadNow(const std::string& name);

    /// Background loads take at least this long in real time (tests of slow loading).
    void setSimulatedLoadSeconds(double s) { simulatedLoadSeconds_ = s; }
    double simulatedLoadSeconds() const { return simulatedLoadSeconds_; }
    /// How many times a scene replaced the open one.
    int scenesLoaded() const { return scenesLoaded_; }

    /// Frame step 8: pending loads replace the scene.
    void endOfFrame();

private:
    bool exists(const std::string& name) const;
    bool build(AsyncLoad& load);
    void activate(AsyncLoad& load);

    Engine& engine_;
    std::map<std::string, std::string> catalogue_;
    std::string active_;
    std::string pending_;
    std::vector<std::shared_ptr<AsyncLoad>> background_;
    double simulatedLoadSeconds_ = 0;
    int scenesLoaded_ = 0;
};

}  // namespace eng
