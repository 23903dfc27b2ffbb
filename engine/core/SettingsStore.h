// The settings store: the player's integers under string keys, kept in one file in the
// player's data directory and written atomically.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// Integers under string keys. Changes are written (a new temporary file, fsync, rename,
/// fsync of the folder) at the end of each frame in which they happened and at exit. A
/// missing file is an empty store; a corrupt one is set aside under a new name, logged, and
/// replaced by an empty store. Only a regular file of at most kMaxFileBytes is read; anything
/// else in its place is left alone and the store saves beside it. A failed write is logged
/// once (again when the reason changes) and tried again at the next change.
class SettingsStore {
public:
    SettingsStore() = default;
    /// Opens the store in `directory` (created when missing); reads "settings.json".
    explicit SettingsStore(std::string directory);
    ~SettingsStore();

    int get(const std::string& key, int fallback = 0) const;
    bool has(const std::string& key) const { return values_.count(key) > 0; }
    void set(const std::string& key, int value);
    void remove(const std::string& key);
    void removeAll();
    const std::map<std::string, int>& values() const { return values_; }

    /// Writes the file now if anything changed since the last write. False (logged) when
    /// the write failed; the values stay in memory and the first flush after the next
    /// change tries again.
    bool flush();
    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }
    /// Where a corrupt file was moved at open, or "".
    const std::string& setAsidePath() const { return setAside_; }

    /// The default data directory: $XDG_DATA_HOME/wayhome, else ~/.local/share/wayhome.
    static std::string defaultDirectory();

    /// Writes `text` to `path` atomically: a reader sees the old or the new file, never a
    /// torn one, even if the process dies half way.
    static bool writeAtomically(const std::string& path, const std::string& text, std::string* error = nullptr);

    /// How many broken files are kept beside the store (settings.json.corrupt-1 and on).
    static constexpr int kMaxSetAside = 100;
    /// The largest store file that is read (the game's own is well under 1 KiB).
    static constexpr long kMaxFileBytes = 1 << 20;

    /// The values of a store file's text, or "" and `problem` saying what is wrong.
    static std::vector<std::pair<std::string, int>> parse(const std::string& text, std::string& problem);
    /// The file's text for `values`, as flush() writes it.
    static std::string text(const std::map<std::string, int>& values);

private:
    void load();
    /// Leaves the file at path() as it is and saves elsewhere, saying why in the log.
    void keepUntouched(const std::string& why);
    void removeStaleTemporaries();
    void changed();
    std::string directory_, path_, setAside_;
    std::map<std::string, int> values_;
    bool dirty_ = false;
    bool retry_ = true;      ///< false after a failed write, until the next change
    std::string lastError_;  ///< the reason of the last failed write, "" after a good one
};

}  // namespace eng
