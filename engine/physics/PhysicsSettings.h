// The physics project settings: gravity and which layers collide, read from
// assets/project/physics.json.
#pragma once

#include <array>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace eng {

/// {"gravity": [0, -9.81], "ignoredCollisions": [["Player", "NPC"], ...]}: every pair of
/// layers collides unless listed. Queries are not affected by the list.
class PhysicsSettings {
public:
    Vec2 gravity{0, -9.81f};

    bool collides(int layerA, int layerB) const;
    void setCollides(int layerA, int layerB, bool on);

    /// Reads a settings file; on any problem the settings stay as they were (or partly
    /// read) and the message says what is wrong. "" when fine.
    std::string load(const std::string& path);

private:
    std::array<unsigned, Layers::kCount> rows_ = filled();
    static std::array<unsigned, Layers::kCount> filled();
};

}  // namespace eng
