/*
 * Switches scenes by name through a catalogue that maps names to files. loadScene and
 * loadSceneAsync record a request and endOfFrame carries it out, while loadNow does the whole load
 * at once. A load has two steps: build reads the file into detached objects, then activate clears
 * the world and adopts them. Because build comes first, a broken file leaves the current scene in
 * place.
 */
#include "engine/core/SceneManager.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFileReader.h"
#include "engine/core/Text.h"

namespace eng {
namespace fs = std::filesystem;

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

std::string SceneManager::loadCatalogue(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot open the scene catalogue " + path;
    // Exceptions are turned off, so malformed text comes back as a discarded value and is caught
    // by the next check.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_object())
        return path + ": expected {\"scenes\": {\"Name\": \"Name.json\", ...}}";
    for (auto it = j["scenes"].begin(); it != j["scenes"].end(); ++it) {
        // Entries before a bad one stay in the catalogue.
        if (!it.value().is_string()) return path + ": scenes." + it.key() + ": expected a file name";
        addScene(it.key(), it.value().get<std::string>());
    }
    return {};
}

// A relative "Menu.json" lands in the scenes folder under the assets; an absolute path is kept.
// Adding a name again replaces its file.
void SceneManager::addScene(const std::string& name, const std::string& file) {
    fs::path p(file);
    if (p.is_relative()) p = fs::path(engine_.options().assetsDir) / "scenes" / p;
    catalogue_[name] = p.string();
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, _] : catalogue_) out.push_back(n);
    return out;
}

std::string SceneManager::fileOf(const std::string& name) const {
    auto it = catalogue_.find(name);
    return it == catalogue_.end() ? std::string() : it->second;
}

bool SceneManager::exists(const std::string& name) const {
    auto it = catalogue_.find(name);
    if (it == catalogue_.end() || !fs::exists(it->second)) {
        Log::error("scene not found: " + shortText(name));
        return false;
    }
    return true;
}

// The last valid request before the end of the frame wins; a bad name leaves an earlier request
// standing.
void SceneManager::loadScene(const std::string& name) {
    if (!exists(name)) return;
    pending_ = name;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(const std::string& name) {
    if (!exists(name)) return nullptr;
    auto load = std::make_shared<AsyncLoad>();
    load->name_ = name;
    load->readyAt = engine_.clock().realTime() + simulatedLoadSeconds_;
    background_.push_back(load);
    return load;
}

bool SceneManager::build(AsyncLoad& load) {
    SceneFileReader reader(engine_.world(), engine_.options().assetsDir);
    try {
        load.roots_ = reader.buildScene(catalogue_.at(load.name_));
        load.built_ = true;
        for (auto& m : engine_.modules()) m->onSceneBuilt(load.roots_);
        return true;
    } catch (const SceneFileError& e) {
        Log::error(e.what());
        Log::error("scene not loaded: " + load.name_);
        load.failed_ = true;
        load.done_ = true;
        return false;
    }
}

void SceneManager::activate(AsyncLoad& load) {
    World& w = engine_.world();
    w.flushDestroys();
    w.clearScene();
    // Set before adoptAll, so code that runs during adoption sees the new name.
    active_ = load.name_;
    auto roots = std::move(load.roots_);
    w.adoptAll(roots);
    load.progress_ = 1;
    load.done_ = true;
    ++scenesLoaded_;
    for (auto& m : engine_.modules()) m->onSceneReplaced();
    Log::info("scene loaded: " + active_);
}

bool SceneManager::loadNow(const std::string& name) {
    if (!exists(name)) return false;
    AsyncLoad load;
    load.name_ = name;
    if (!build(load)) return false;
    activate(load);
    return true;
}

void SceneManager::endOfFrame() {
    // A direct load wins over background loads that are still waiting.
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        // Cleared before the load starts, so a request made during activation is kept for the next
        // endOfFrame.
        pending_.clear();
        AsyncLoad load;
        load.name_ = name;
        if (build(load)) {
            // Marking these done lets holders of the handles stop waiting. The list is emptied
            // before activate, so loads queued during activation survive.
            for (auto& b : background_) {
                b->failed_ = true;
                b->done_ = true;
            }
            background_.clear();
            activate(load);
        }
        return;
    }
    for (size_t i = 0; i < background_.size(); ++i) {
        // A copy of the pointer, since the erase below drops the list's own reference while the
        // load is still in use.
        auto load = background_[i];
        if (!load->built_ && !load->failed_) {
            const double now = engine_.clock().realTime();
            if (now + 1e-9 < load->readyAt) {
                const double total = std::max(1e-9, simulatedLoadSeconds_);
                // With 2 seconds in total and 0.5 left this gives 0.9 * 0.75 = 0.675. The clamp
                // keeps a waiting load below 0.9, the value for built but not yet active.
                load->progress_ = static_cast<float>(0.9 * std::clamp(1.0 - (load->readyAt - now) / total, 0.0, 0.99));
                continue;
            }
            if (!build(*load)) continue;
            load->progress_ = 0.9f;
        }
        if (load->built_ && load->allowSceneActivation && !load->done_) {
            background_.erase(background_.begin() + static_cast<long>(i));
            for (auto& other : background_) {
                other->failed_ = true;
                other->done_ = true;
            }
            background_.clear();
            activate(*load);
            return;
        }
    }
    // Failed loads are removed after the loop, so the indices above stay valid.
    std::erase_if(background_, [](auto& l) { return l->done_; });
}

}  // namespace eng
