// The named sorting layers of sprites, back to front, read from
// assets/project/sorting_layers.json; the built-in list holds until that file is read.
#pragma once

#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    /// Position of a layer in the drawing order (0 is drawn first), or -1.
    static int index(const std::string& name);
    static const std::vector<std::string>& names();
    /// Reads {"sortingLayers": ["Background", ...]}; "" or what is wrong (the list stays).
    static std::string load(const std::string& path);
    static void resetToDefaults();
    /// "" when `name` is a layer, else a message that lists the known ones.
    static std::string check(const std::string& name);
};

}  // namespace eng
