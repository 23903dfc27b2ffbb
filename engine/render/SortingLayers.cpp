/*
 * Holds one process-wide list of layer names whose order is the drawing order. A name becomes a
 * number by its position in that list, so loading another list or restoring the defaults changes
 * what later lookups return. Loading replaces the list as a whole, after every check has passed.
 */
#include "engine/render/SortingLayers.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace eng {
namespace {
std::vector<std::string> defaults() { return {"Background", "Default", "Characters", "Foreground", "UI"}; }

std::vector<std::string>& list() {
    // Built on first use, so lookups work before load() has run.
    static std::vector<std::string> names = defaults();
    return names;
}
}  // namespace

int SortingLayers::index(const std::string& name) {
    const auto& l = list();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

const std::vector<std::string>& SortingLayers::names() { return list(); }

std::string SortingLayers::check(const std::string& name) {
    if (index(name) >= 0) return {};
    std::string known;
    for (auto& n : list()) known += (known.empty() ? "" : ", ") + n;
    return "no sorting layer named \"" + name + "\" (known: " + known + ")";
}

void SortingLayers::resetToDefaults() { list() = defaults(); }

std::string SortingLayers::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot open the sorting layers file " + path;
    // With exceptions turned off, malformed JSON comes back as a discarded value and is reported
    // like a wrong shape.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("sortingLayers") || !j["sortingLayers"].is_array())
        return path + ": expected {\"sortingLayers\": [\"Background\", ...]}";
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& n : j["sortingLayers"]) {
        if (!n.is_string() || n.get<std::string>().empty()) return path + ": every sorting layer needs a name";
        // Names must be unique because index() stops at the first match; a second entry could not
        // be reached.
        if (!seen.insert(n.get<std::string>()).second)
            return path + ": sorting layer \"" + n.get<std::string>() + "\" is named twice";
        names.push_back(n.get<std::string>());
    }
    if (seen.count("Default") == 0) return path + ": the list must hold the layer \"Default\"";
    // Reached after all checks, so each error return above leaves the old list in force.
    list() = std::move(names);
    return {};
}

}  // namespace eng
