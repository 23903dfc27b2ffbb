/*
 * Finds sound files by name and hands out shared clips in two stages: index() maps names to paths,
 * and find() reads a file's header when its clip is first asked for. All state sits in one
 * process-wide Library. Both find() and names() call index() first, which scans again only when
 * the folder list differs from the one last scanned. A file added to a folder already scanned
 * therefore shows up only after clear() or a change of that list.
 */
#include "engine/audio/AudioLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

struct Library {
    std::vector<std::string> extraFolders;
    std::vector<std::string> scannedFolders;   // the folders the index below was made from
    std::map<std::string, std::string> files;  // name -> path
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};

Library& library() {
    static Library l;
    return l;
}

// The order is the priority, because index() keeps the first file it meets for a name. Without an
// engine only the added folders count.
std::vector<std::string> folders() {
    std::vector<std::string> out;
    if (Engine::exists()) {
        const EngineOptions& o = Engine::current().options();
        if (!o.assetsDir.empty()) out.push_back((fs::path(o.assetsDir) / "audio").string());
        if (!o.generatedDir.empty()) out.push_back((fs::path(o.generatedDir) / "audio").string());
    }
    for (auto& f : library().extraFolders) out.push_back(f);
    return out;
}

bool isSoundFile(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".wav" || ext == ".ogg";
}

// Builds the name index when the folders changed since it was made.
void index() {
    Library& l = library();
    const std::vector<std::string> now = folders();
    // After clear() an empty folder list matches as well, which is right because the index is
    // empty too.
    if (now == l.scannedFolders) return;
    l.scannedFolders = now;
    l.files.clear();
    // A name may now lead to another file, so cached clips go too; an AudioClipRef still holding
    // one keeps it alive.
    l.clips.clear();
    for (const std::string& folder : now) {
        // With the error_code overloads a missing or unreadable folder does not throw: it is
        // skipped, or its scan ends early.
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) continue;
        std::vector<fs::path> found;
        for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec) && isSoundFile(it->path())) found.push_back(it->path());
        std::sort(found.begin(), found.end());                                 // the same choice on every machine
        // emplace() leaves an existing entry alone, so step.wav in the assets hides a generated
        // step.ogg, and within one folder the path that sorts first wins.
        for (auto& p : found) l.files.emplace(p.stem().string(), p.string());  // earlier folders win
    }
}

}  // namespace

std::shared_ptr<const AudioClip> AudioLibrary::find(const std::string& name, std::string& why) {
    index();
    Library& l = library();
    if (auto it = l.clips.find(name); it != l.clips.end()) return it->second;
    auto file = l.files.find(name);
    if (file == l.files.end()) {
        std::string looked;
        for (auto& f : l.scannedFolders) looked += (looked.empty() ? "" : ", ") + f;
        why = "no sound clip " + quotedText(name) + " (looked for " + shortText(name) + ".wav or .ogg in " +
              (looked.empty() ? std::string("no folder") : looked) + ")";
        return nullptr;
    }
    try {
        const AudioFileInfo info = AudioFileInfo::read(file->second);
        auto clip = std::make_shared<AudioClip>(AudioClip{name, file->second, info.seconds});
        // Only a success is cached; a file that failed is read again at the next call.
        l.clips[name] = clip;
        return clip;
    } catch (const std::exception& e) {
        why = "sound clip \"" + name + "\": " + e.what();
        return nullptr;
    }
}

std::vector<std::string> AudioLibrary::names() {
    index();
    std::vector<std::string> out;
    for (auto& [n, _] : library().files) out.push_back(n);
    return out;
}

void AudioLibrary::addSearchFolder(const std::string& folder) {
    // Only the list changes here; the next find() or names() notices the difference and scans
    // again.
    auto& f = library().extraFolders;
    if (std::find(f.begin(), f.end(), folder) == f.end()) f.push_back(folder);
}

void AudioLibrary::clear() {
    // Emptying this list is what makes index() scan again. extraFolders is kept, so added folders
    // survive a clear().
    library().scannedFolders.clear();
    library().files.clear();
    library().clips.clear();
}

}  // namespace eng
