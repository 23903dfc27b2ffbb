/*
 * Turns asset names into parsed, shared clips and controllers. Both public getters run through
 * load(), which answers from the cache or else finds the file, reads its JSON and hands it to the
 * type's own parse(). The caches, the added folders and the set of names being read live in one
 * process-wide Store. A failure leaves as an exception and is not cached, so a later request tries
 * the disk again.
 */
#include "engine/anim/AnimationAssets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AssetPlace.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

struct Store {
    std::vector<std::string> extraFolders;
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>> controllers;
    std::set<std::string> loading;  // names being read, to catch a controller that needs itself
};

Store& store() {
    static Store s;
    return s;
}

// Order is priority: findFile() takes the first match, so the assets' anim/ folder beats added
// ones. Without an engine only the added folders count.
std::vector<std::string> folders() {
    std::vector<std::string> out;
    if (Engine::exists()) out.push_back((fs::path(Engine::current().options().assetsDir) / "anim").string());
    for (auto& f : store().extraFolders) out.push_back(f);
    return out;
}

std::string findFile(const std::string& name, const std::string& suffix, const char* kind) {
    // Separators are refused so that a name always means a file directly inside a searched folder:
    // "props/door" throws before any folder is looked at.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        throw AnimationAssetError(std::string("\"") + name + "\" is not a usable " + kind + " name");
    std::string looked;
    for (const std::string& folder : folders()) {
        const fs::path p = fs::path(folder) / (name + suffix);
        if (fs::is_regular_file(p)) return p.string();
        looked += (looked.empty() ? "" : ", ") + folder;
    }
    throw AnimationAssetError(std::string("no ") + kind + " \"" + name + "\" (looked for " + name + suffix + " in " +
                              (looked.empty() ? std::string("no folder") : looked) + ")");
}

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimationAssetError(path + ": cannot open the file");
    std::stringstream buf;
    buf << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> j = eng::parseJsonText(buf.str(), error);
    if (!j) throw AnimationAssetError(path + ": not valid JSON: " + error);
    return std::move(*j);
}

template <class T>
std::shared_ptr<const T> load(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& name,
                              const std::string& suffix, const char* kind) {
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    // The suffix keeps the two kinds apart, so a controller "walk" may load a clip "walk" while it
    // is itself being read.
    const std::string key = suffix + name;
    // insert() reports false when the name is already being read further up the call chain, which
    // would otherwise recurse without end.
    if (!store().loading.insert(key).second)
        throw AnimationAssetError(std::string(kind) + " \"" + name + "\" needs itself");
    try {
        const std::string path = findFile(name, suffix, kind);
        std::shared_ptr<const T> asset = T::parse(readJson(path), name, path);
        store().loading.erase(key);
        return cache[name] = asset;
    } catch (...) {
        // Without this, a name that failed once would be reported as needing itself on the next
        // request.
        store().loading.erase(key);
        throw;
    }
}

std::vector<std::string> namesWith(const std::string& suffix) {
    // The set sorts the names and merges one found in several folders.
    std::set<std::string> names;
    for (const std::string& folder : folders()) {
        // With the error code, a folder that doesn't exist yields no entries instead of throwing.
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(folder, ec)) {
            const std::string file = entry.path().filename().string();
            // The strict size test drops a file called just ".clip.json"; "walk.clip.json" has 14
            // characters, 10 of them suffix, and gives "walk".
            if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.insert(file.substr(0, file.size() - suffix.size()));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationAssets::clip(const std::string& name) {
    return load(store().clips, name, ".clip.json", "animation clip");
}

std::shared_ptr<const AnimatorController> AnimationAssets::controller(const std::string& name) {
    return load(store().controllers, name, ".controller.json", "animation controller");
}

std::vector<std::string> AnimationAssets::clipNames() { return namesWith(".clip.json"); }
std::vector<std::string> AnimationAssets::controllerNames() { return namesWith(".controller.json"); }

// Names already cached keep their asset even if the new folder holds a file for them; clear()
// makes them be looked up again.
void AnimationAssets::addSearchFolder(const std::string& folder) {
    auto& f = store().extraFolders;
    if (std::find(f.begin(), f.end(), folder) == f.end()) f.push_back(folder);
}

// Added folders stay. Assets still held through a shared_ptr elsewhere live on, but the next
// request by name reads a new object.
void AnimationAssets::clear() {
    store().clips.clear();
    store().controllers.clear();
}

}  // namespace eng
