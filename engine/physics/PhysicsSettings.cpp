/*
 * Stores which layers collide as one row of bits per layer and fills it, with gravity, from a JSON
 * file. load applies values as it reads them and stops at the first problem, so what came before
 * an error stays applied. Keys that are absent leave the current values alone.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace eng {
namespace {
bool validLayer(int l) { return l >= 0 && l < Layers::kCount; }

int layerOf(const nlohmann::json& j) {
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_string()) return Layers::index(j.get<std::string>());
    // Neither a number nor a name: -1 fails validLayer, so load reports the entry.
    return -1;
}
}  // namespace

std::array<unsigned, Layers::kCount> PhysicsSettings::filled() {
    std::array<unsigned, Layers::kCount> a;
    a.fill(~0u);
    return a;
}

bool PhysicsSettings::collides(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (rows_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsSettings::setCollides(int a, int b, bool on) {
    if (!validLayer(a) || !validLayer(b)) return;
    // Both rows are written to keep the table symmetric. Switching off 3 and 5 clears bit 5 in row
    // 3 and bit 3 in row 5, so collides gives the same answer in either order.
    auto set = [on](unsigned& row, int bit) { row = on ? row | (1u << bit) : row & ~(1u << bit); };
    set(rows_[static_cast<size_t>(a)], b);
    set(rows_[static_cast<size_t>(b)], a);
}

std::string PhysicsSettings::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot open " + path;
    // With exceptions switched off, broken JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return path + ": not a JSON object";
    if (j.contains("gravity")) {
        const auto& g = j["gravity"];
        if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number())
            return path + ": gravity: expected [x, y]";
        gravity = {g[0].get<float>(), g[1].get<float>()};
    }
    if (j.contains("ignoredCollisions")) {
        const auto& list = j["ignoredCollisions"];
        if (!list.is_array()) return path + ": ignoredCollisions: expected a list of [layer, layer] pairs";
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& p = list[i];
            const std::string where = path + ": ignoredCollisions[" + std::to_string(i) + "]";
            if (!p.is_array() || p.size() != 2) return where + ": expected [layer, layer]";
            const int a = layerOf(p[0]), b = layerOf(p[1]);
            if (!validLayer(a) || !validLayer(b))
                return where + ": unknown layer " + (validLayer(a) ? p[1].dump() : p[0].dump());
            // Pairs are only ever switched off here, so loading a second file adds to the first
            // one's list.
            setCollides(a, b, false);
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "gravity" && it.key() != "ignoredCollisions")
            return path + ": unknown setting \"" + it.key() + "\"";
    return {};
}

}  // namespace eng
