// The 32 physics layers by name, read from assets/project/layers.json.
#pragma once

#include <array>
#include <string>

#include "engine/core/Registry.h"

namespace eng {

class Layers {
public:
    static constexpr int kCount = 32;
    /// Index of a named layer, or -1.
    static int index(const std::string& name);
    static const std::string& name(int index);
    static void setName(int index, std::string name);
    /// Reads the names from a project file; an error message when it cannot.
    static std::string load(const std::string& path);
    static void resetToDefaults();

private:
    static std::array<std::string, kCount>& names();
};

/// A set of layers as a bit mask; in scene files a list of layer names or a number.
struct LayerMask {
    unsigned bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask of(std::initializer_list<const char*> names);
    bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldTraits<LayerMask> {
    static void read(const json& j, LayerMask& v, LoadContext&);
    static json write(const LayerMask& v);
};

}  // namespace eng
