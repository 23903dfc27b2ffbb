/*
 * Keeps one process-wide table of 32 layer names and translates between names, numbers and bit
 * masks through it. A mask in a scene file is resolved at the moment it is read, so load must have
 * filled in the project's names before then; renaming a layer later does not change masks already
 * read.
 */
#include "engine/core/Layers.h"

#include <fstream>

namespace eng {

std::array<std::string, Layers::kCount>& Layers::names() {
    static std::array<std::string, kCount> n = [] {
        std::array<std::string, kCount> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}

void Layers::resetToDefaults() {
    auto& n = names();
    n.fill("");
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}

// If two layers share a name, the lowest number wins. Unused slots hold an empty name, so an empty
// query must never match.
int Layers::index(const std::string& name) {
    auto& n = names();
    for (int i = 0; i < kCount; ++i)
        if (!name.empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::name(int index) {
    // Static, so the reference returned for a bad index stays valid.
    static const std::string empty;
    if (index < 0 || index >= kCount) return empty;
    return names()[static_cast<size_t>(index)];
}

void Layers::setName(int index, std::string name) {
    if (index >= 0 && index < kCount) names()[static_cast<size_t>(index)] = std::move(name);
}

// Returns an empty string on success. Names are set as the entries are walked, over whatever the
// table already holds, so layers absent from the file keep their names and entries before a bad
// one stay applied.
std::string Layers::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot open " + path;
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("layers") || !j["layers"].is_object())
        return path + ": expected {\"layers\": {\"8\": \"Obstacle\", ...}}";
    for (auto it = j["layers"].begin(); it != j["layers"].end(); ++it) {
        int i = -1;
        // A key that does not start with a number makes stoi throw; i then stays -1 and the range
        // check below rejects it.
        try {
            i = std::stoi(it.key());
        } catch (...) {
        }
        if (i < 0 || i >= kCount || !it.value().is_string())
            return path + ": layers." + it.key() + ": expected a layer number 0..31 with a name";
        setName(i, it.value().get<std::string>());
    }
    return {};
}

// Unknown names are skipped here, while reading a mask from a file throws on them.
LayerMask LayerMask::of(std::initializer_list<const char*> list) {
    LayerMask m;
    for (const char* n : list) {
        int i = Layers::index(n);
        if (i >= 0) m.bits |= 1u << i;
    }
    return m;
}

void FieldTraits<LayerMask>::read(const json& j, LayerMask& v, LoadContext&) {
    if (j.is_number_unsigned() || j.is_number_integer()) {
        // Going through long long lets a negative number work as a bit pattern: -1 sets all 32
        // layers.
        v.bits = static_cast<unsigned>(j.get<long long>());
        return;
    }
    if (!j.is_array()) throw FieldError("expected a list of layer names, got " + describeJson(j));
    v.bits = 0;
    for (auto& x : j) {
        int i = x.is_string() ? Layers::index(x.get<std::string>()) : -1;
        if (i < 0) throw FieldError("unknown layer " + describeJson(x));
        v.bits |= 1u << i;
    }
}

json FieldTraits<LayerMask>::write(const LayerMask& v) {
    json a = json::array();
    // With the default names, bits 0x21 (layers 0 and 5) become ["Default", "UI"].
    for (int i = 0; i < Layers::kCount; ++i)
        if (v.contains(i)) a.push_back(Layers::name(i).empty() ? json(i) : json(Layers::name(i)));
    return a;
}

}  // namespace eng
