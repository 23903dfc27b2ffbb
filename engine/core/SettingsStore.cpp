#include "engine/core/SettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

SettingsStore::SettingsStore(std::string directory) : directory_(std::move(directory)) {
    std::error_code ec;
    fs::create_directories(directory_, ec);
    if (ec) Log::error("settings store: cannot create " + directory_ + ": " + ec.message());
    path_ = (fs::path(directory_) / "settings.json").string();
    load();
}

SettingsStore::~SettingsStore() { flush(); }

std::string SettingsStore::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "wayhome").string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "wayhome").string();
}

void SettingsStore::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        std::error_code ec;
        if (!fs::exists(path_, ec) && !ec) return;  // first start: empty store
        // There but not readable: the player's progress may be in it, so leave it alone.
        keepUntouched("cannot be read");
        return;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    in.close();
    nlohmann::json j = nlohmann::json::parse(buf.str(), nullptr, false);
    std::string problem;
    if (j.is_discarded()) problem = "not valid JSON";
    else if (!j.is_object()) problem = "not a JSON object";
    else
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& v = it.value();
            if (!v.is_number_integer() || v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX) {
                problem = "the value of \"" + it.key() + "\" is not a whole number";
                break;
            }
        }
    if (problem.empty()) {
        for (auto it = j.begin(); it != j.end(); ++it) values_[it.key()] = it.value().get<int>();
        return;
    }
    // Never overwrite what the player had: move the broken file out of the way first.
    for (int n = 1; n <= kMaxSetAside; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(candidate)) continue;
        std::error_code ec;
        fs::rename(path_, candidate, ec);
        if (ec) {
            keepUntouched("is corrupt (" + problem + ") and could not be moved aside: " + ec.message());
            return;
        }
        setAside_ = candidate;
        Log::error("settings store: " + path_ + " is corrupt (" + problem + "); kept it as " + setAside_ +
                   " and started with an empty store");
        return;
    }
    keepUntouched("is corrupt (" + problem + ") and every name to keep it under is taken");
}

void SettingsStore::keepUntouched(const std::string& why) {
    Log::error("settings store: " + path_ + " " + why + "; it will not be overwritten, the game saves to " + path_ +
               ".unwritable instead");
    path_ += ".unwritable";
}

int SettingsStore::get(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void SettingsStore::set(const std::string& key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    dirty_ = true;
}

void SettingsStore::remove(const std::string& key) {
    if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::removeAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool SettingsStore::flush() {
    if (!dirty_ || path_.empty()) return true;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) j[k] = v;
    std::string error;
    if (!writeAtomically(path_, j.dump(2) + "\n", &error)) {
        Log::error("settings store: could not save " + path_ + ": " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

bool SettingsStore::writeAtomically(const std::string& path, const std::string& text, std::string* error) {
    const std::string tmp = path + ".tmp";
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return fail("open");
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        ::close(fd);
        return fail("fsync");
    }
    if (::close(fd) != 0) return fail("close");
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename");
    // Make the rename itself durable.
    std::string dir = fs::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace eng
