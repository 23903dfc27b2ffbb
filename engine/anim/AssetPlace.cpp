/*
 * Checks the JSON of an asset file value by value and throws at the first one that does not fit.
 * The optional readers return a fallback, or an empty list, for a missing key. A failure about one
 * value extends the place by its key before throwing, so the message points at that value.
 */
#include "engine/anim/AssetPlace.h"

#include "engine/core/Registry.h"

namespace eng {

void AssetPlace::fail(const std::string& what) const { throw AnimationAssetError(text() + ": " + what); }

void AssetPlace::onlyKeys(const json& object, std::initializer_list<const char*> allowed) const {
    if (!object.is_object()) fail("expected an object, got " + describeJson(object));
    for (auto it = object.begin(); it != object.end(); ++it) {
        // "comment" is allowed in every object checked here, so asset files can carry notes.
        bool known = it.key() == "comment";
        for (const char* a : allowed) known |= it.key() == a;
        if (!known) {
            std::string names;
            for (const char* a : allowed) names += (names.empty() ? "" : ", ") + std::string(a);
            key(it.key()).fail("unknown key (known here: " + names + ")");
        }
    }
}

const nlohmann::json& AssetPlace::list(const json& object, const char* k) const {
    // Returned by reference, so it has to outlive the call.
    static const json empty = json::array();
    if (!object.contains(k)) return empty;
    const json& v = object[k];
    if (!v.is_array()) key(k).fail("expected a list, got " + describeJson(v));
    return v;
}

std::string AssetPlace::text(const json& object, const char* k, const std::string& fallback) const {
    // null counts as missing here, unlike in list, number and flag, which reject it.
    if (!object.contains(k) || object[k].is_null()) return fallback;
    if (!object[k].is_string()) key(k).fail("expected a text, got " + describeJson(object[k]));
    return object[k].get<std::string>();
}

std::string AssetPlace::requiredText(const json& object, const char* k) const {
    if (!object.contains(k)) fail(std::string("\"") + k + "\" is missing");
    std::string s = text(object, k, "");
    // A null value also ends here, because text turns it into the empty fallback.
    if (s.empty()) key(k).fail("must not be empty");
    return s;
}

double AssetPlace::number(const json& object, const char* k, double fallback) const {
    if (!object.contains(k)) return fallback;
    if (!object[k].is_number()) key(k).fail("expected a number, got " + describeJson(object[k]));
    return object[k].get<double>();
}

bool AssetPlace::flag(const json& object, const char* k, bool fallback) const {
    if (!object.contains(k)) return fallback;
    if (!object[k].is_boolean()) key(k).fail("expected true or false, got " + describeJson(object[k]));
    return object[k].get<bool>();
}

}  // namespace eng
