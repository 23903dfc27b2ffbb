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
#include "engine/core/Text.h"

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
    removeStaleTemporaries();
    // Non-blocking, so a FIFO in its place cannot hold the game at start.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return;  // first start: empty store
        // There but not readable: the player's progress may be in it, so leave it alone.
        keepUntouched("cannot be read");
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        keepUntouched("is not a regular file");
        return;
    }
    if (st.st_size > kMaxFileBytes) {
        ::close(fd);
        keepUntouched("is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB");
        return;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
        if (text.size() > static_cast<size_t>(kMaxFileBytes)) break;  // it grew while being read
    }
    ::close(fd);
    if (text.size() > static_cast<size_t>(kMaxFileBytes)) {
        keepUntouched("is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB");
        return;
    }
    std::string problem;
    const std::vector<std::pair<std::string, int>> read = parse(text, problem);
    if (problem.empty()) {
        for (const auto& [k, v] : read) values_[k] = v;
        return;
    }
    // Never overwrite what the player had: move the broken file out of the way first.
    for (int n = 1; n <= kMaxSetAside; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(candidate))) continue;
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

std::vector<std::pair<std::string, int>> SettingsStore::parse(const std::string& text, std::string& problem) {
    problem.clear();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded())
        problem = "not valid JSON";
    else if (!j.is_object())
        problem = "not a JSON object";
    std::vector<std::pair<std::string, int>> out;
    if (!problem.empty()) return out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (!v.is_number_integer() || v.get<long long>() < INT32_MIN || v.get<long long>() > INT32_MAX) {
            problem = "the value of \"" + shortText(it.key()) + "\" is not a whole number";
            out.clear();
            return out;
        }
        out.emplace_back(it.key(), v.get<int>());
    }
    return out;
}

std::string SettingsStore::text(const std::map<std::string, int>& values) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) j[k] = v;
    // A key that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void SettingsStore::removeStaleTemporaries() {
    // Left behind by a writer that was killed between creating and renaming its file.
    std::error_code ec;
    const std::string prefix = fs::path(path_).filename().string() + ".tmp-";
    for (auto it = fs::directory_iterator(directory_, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);  // a link is removed, never what it points at
        }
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
    changed();
}

void SettingsStore::changed() {
    dirty_ = true;
    retry_ = true;
}

void SettingsStore::remove(const std::string& key) {
    if (values_.erase(key)) changed();
}

void SettingsStore::removeAll() {
    if (!values_.empty()) changed();
    values_.clear();
}

bool SettingsStore::flush() {
    if (!dirty_ || path_.empty()) return true;
    // After a failed write, the next try waits for the next change (not every frame).
    if (!retry_) return false;
    std::string error;
    if (!writeAtomically(path_, text(values_), &error)) {
        retry_ = false;
        // Once, and again only when the reason changes: a full disk must not fill the log.
        if (error != lastError_) Log::error("settings store: could not save " + path_ + ": " + error);
        lastError_ = error;
        return false;
    }
    if (!lastError_.empty()) Log::info("settings store: saved " + path_ + " again");
    lastError_.clear();
    dirty_ = false;
    return true;
}

bool SettingsStore::writeAtomically(const std::string& path, const std::string& text, std::string* error) {
    // A new file of our own beside the store: mkstemp creates it exclusively, so a link or a
    // file planted under a temporary name is never followed or overwritten.
    std::string tmp = path + ".tmp-XXXXXX";
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + std::strerror(errno);
        return false;
    };
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail("create");
    auto failAndRemove = [&](const char* what, bool open) {
        const int saved = errno;
        if (open) ::close(fd);
        ::unlink(tmp.c_str());
        errno = saved;
        return fail(what);
    };
    if (::fchmod(fd, 0644) != 0) return failAndRemove("chmod", true);
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failAndRemove("write", true);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) return failAndRemove("fsync", true);
    if (::close(fd) != 0) return failAndRemove("close", false);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return failAndRemove("rename", false);
    // Make the rename itself durable.
    std::string dir = fs::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace eng
