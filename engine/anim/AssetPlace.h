// A place inside an animation asset file ("anim/walk.clip.json: curves[2].keys[0]"), with
// the small checks every asset reader needs; a failed check throws AnimationAssetError
// naming the file and the place.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace eng {

/// A clip or controller file that cannot be used, with file and place in the message.
class AnimationAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetPlace {
public:
    using json = nlohmann::json;

    AssetPlace(std::string file, std::string where = {}) : file_(std::move(file)), where_(std::move(where)) {}

    AssetPlace key(const std::string& k) const { return {file_, where_.empty() ? k : where_ + "." + k}; }
    AssetPlace index(size_t i) const { return {file_, where_ + "[" + std::to_string(i) + "]"}; }
    const std::string& file() const { return file_; }
    std::string text() const { return where_.empty() ? file_ : file_ + ": " + where_; }

    [[noreturn]] void fail(const std::string& what) const;

    /// Every key of `object` is one of `allowed` (or "comment"); `object` is an object.
    void onlyKeys(const json& object, std::initializer_list<const char*> allowed) const;
    const json& list(const json& object, const char* k) const;  ///< a list, or an empty one when absent
    std::string text(const json& object, const char* k, const std::string& fallback) const;
    std::string requiredText(const json& object, const char* k) const;
    double number(const json& object, const char* k, double fallback) const;
    bool flag(const json& object, const char* k, bool fallback) const;

private:
    std::string file_;
    std::string where_;
};

}  // namespace eng
