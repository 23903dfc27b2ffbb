// The index of every picture under assets/art: names, intrinsic sizes, and the pivot and
// pixels-per-unit that assets/art/manifest.json gives per file or per directory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteLibrary {
public:
    /// Scans `artDir` (recursively) and reads its manifest.json if there is one.
    explicit SpriteLibrary(std::string artDir);

    /// The library of the running engine's assets (made on first use, rescanned when the
    /// assets folder changes).
    static SpriteLibrary& forEngine();

    SpriteRef find(const std::string& name) const;
    std::vector<std::string> names() const;
    const std::string& artDir() const { return artDir_; }
    /// Problems met while scanning (bad manifest, unreadable sizes, duplicate names).
    const std::vector<std::string>& problems() const { return problems_; }

    /// Intrinsic size of an SVG document from its width/height or viewBox; {0, 0} when
    /// neither can be read.
    static Vec2 svgSize(const std::string& text);
    /// Size from a PNG file's header; {0, 0} when it is not a PNG.
    static Vec2 pngSize(const std::string& path);

private:
    struct Settings {
        std::optional<Vec2> pivot;
        std::optional<float> pixelsPerUnit;
        std::optional<int> maxRasterSize;
    };
    void readManifest();
    void scan();
    Settings settingsFor(const std::string& relativePath, const std::string& name) const;

    std::string artDir_;
    std::map<std::string, Settings> directorySettings_;  // by directory relative to artDir ("" = all)
    std::map<std::string, Settings> fileSettings_;       // by relative path or sprite name
    std::map<std::string, SpriteRef> sprites_;
    std::vector<std::string> problems_;
};

}  // namespace eng
