// Reads scene and prefab files (JSON) into trees of scene objects, checking everything:
// an unknown component or field, a wrong type, a missing object or asset is an error that
// names the file and the place inside it.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace eng {

class World;

/// Everything wrong with one file, each line "FILE: where: what".
class SceneFileError : public std::runtime_error {
public:
    SceneFileError(std::string file, std::vector<std::string> problems);
    const std::string& file() const { return file_; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::string file_;
    std::vector<std::string> problems_;
};

/// A prefab asset named in a scene file: a template to copy from. In scene files, its name.
struct Prefab {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

template <>
struct FieldTraits<Prefab> {
    static void read(const json& j, Prefab& v, LoadContext&);
    static json write(const Prefab& v) { return v.name.empty() ? json() : json(v.name); }
};

class SceneFileReader {
public:
    SceneFileReader(World& world, std::string assetsDir);

    /// Builds the roots of a scene file, detached from the world (no hooks have run).
    /// Throws SceneFileError.
    std::vector<std::shared_ptr<SceneObject>> buildScene(const std::string& path);
    /// Builds a prefab's roots, detached. Throws SceneFileError.
    std::vector<std::shared_ptr<SceneObject>> buildPrefab(const std::string& name);

    std::string prefabPath(const std::string& name) const;
    /// "" when `name` names a file inside the prefab folder, else what is wrong with it.
    static std::string prefabNameProblem(const std::string& name);

    /// Limits that no real scene comes near; going past one is an error naming the place.
    static constexpr int kMaxDepth = 64;          ///< objects inside objects
    static constexpr int kMaxObjects = 10000;     ///< objects built for one file, prefab copies included
    static constexpr int kMaxPrefabNesting = 16;  ///< prefabs including prefabs
    const std::string& assetsDir() const { return assetsDir_; }

    /// Copies a prefab into the open scene at `pos` (its first root; hooks run). Returns
    /// nullptr, logged, when the prefab cannot be built.
    static SceneObject* instantiate(const Prefab& prefab, Vec3 pos, SceneObject* parent = nullptr);

private:
    struct Pending;
    World& world_;
    std::string assetsDir_;
};

}  // namespace eng
