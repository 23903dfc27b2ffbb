// Sound clips by name: every .wav and .ogg under the assets' audio/ folder (any depth),
// the sounds the build generates (generated/audio) and folders added by tests. A name is
// the file name without its extension; the assets win over generated sounds of that name.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip;

class AudioLibrary {
public:
    /// The clip `name`, or nullptr with `why` saying where it was looked for or why the
    /// file cannot be used.
    static std::shared_ptr<const AudioClip> find(const std::string& name, std::string& why);
    /// Every clip name found.
    static std::vector<std::string> names();

    /// Another folder to search after the others (tests).
    static void addSearchFolder(const std::string& folder);
    /// Forgets what was found (a new engine, or files changed on disk).
    static void clear();
};

}  // namespace eng
