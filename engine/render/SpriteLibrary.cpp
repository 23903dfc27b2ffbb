/*
 * Builds a name-to-sprite table from the pictures under an art directory. Construction reads the
 * optional manifest first and then walks the directory, since each sprite takes its settings from
 * the manifest as it is made. Sizes come from the file headers; no pixels are decoded here.
 * Trouble with the manifest or a picture is collected as text instead of stopping the load, and
 * forEngine() logs it once per library it builds.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The start of a file: enough for an SVG's <svg> element, without reading all its paths.
std::string readHead(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer makes read() fail, but gcount() still tells how much arrived;
    // the rest is cut off.
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// "12.5px" -> 12.5; percentages and other units are not sizes we can use.
std::optional<float> parseLength(const std::string& v) {
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    // No number at the front, zero and negative lengths all count as no size, which lets svgSize()
    // fall back to the viewBox.
    if (end == v.c_str() || f <= 0) return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return f;
}

// The value of attribute `name` in an opening tag: blank, name, blanks, '=', blanks, a quoted value.
std::optional<std::string> attribute(const std::string& tag, const std::string& name) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        // The blank before the name keeps "width" from matching inside "stroke-width"; the search
        // then goes on to the next occurrence.
        if (at == 0 || !blank(tag[at - 1])) continue;
        size_t i = at + name.size();
        while (i < tag.size() && blank(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && blank(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const char quote = tag[i];
        const size_t end = tag.find(quote, i + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

bool isPicture(const fs::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg" || ext == ".png";
}
}  // namespace

// Takes width and height when both are usable lengths, otherwise the last two numbers of the
// viewBox: width="100%" with viewBox "0 0 640 480" gives 640 by 480. An opening tag that is cut
// off before its '>' gives an empty size, which is how scan() learns that the head of the file was
// not enough.
Vec2 SpriteLibrary::svgSize(const std::string& text) {
    const size_t start = text.find("<svg");
    if (start == std::string::npos) return {};
    const size_t end = text.find('>', start);
    if (end == std::string::npos) return {};
    const std::string tag = text.substr(start, end - start);
    auto w = attribute(tag, "width"), h = attribute(tag, "height");
    std::optional<float> wf = w ? parseLength(*w) : std::nullopt, hf = h ? parseLength(*h) : std::nullopt;
    if (wf && hf) return {*wf, *hf};
    if (auto vb = attribute(tag, "viewBox")) {
        std::istringstream in(*vb);
        float x = 0, y = 0, vw = 0, vh = 0;
        char sep = 0;
        in >> x;
        // The numbers may be separated by commas or blanks. If one fails to parse, the stream
        // stays failed, vw or vh remains 0 and the viewBox is not used.
        if (in.peek() == ',') in >> sep;
        in >> y;
        if (in.peek() == ',') in >> sep;
        in >> vw;
        if (in.peek() == ',') in >> sep;
        in >> vh;
        if (vw > 0 && vh > 0) return {vw, vh};
    }
    return {};
}

Vec2 SpriteLibrary::pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes cover the 8-byte signature, the length and type of the first chunk, and then its
    // width at byte 16 and height at byte 20.
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {};
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    if (!std::equal(sig, sig + 8, h)) return {};
    auto be32 = [&](int i) {
        // PNG stores numbers with the highest byte first: 00 00 07 80 is 1920. Each byte is made
        // unsigned before the shift so that a high top bit does not overflow an int.
        return (unsigned(h[i]) << 24) | (unsigned(h[i + 1]) << 16) | (unsigned(h[i + 2]) << 8) | unsigned(h[i + 3]);
    };
    return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

SpriteLibrary::SpriteLibrary(std::string artDir) : artDir_(std::move(artDir)) {
    // Must come before scan(), which asks settingsFor() for each picture and would otherwise find
    // no settings.
    readManifest();
    scan();
}

SpriteLibrary& SpriteLibrary::forEngine() {
    static std::unique_ptr<SpriteLibrary> library;
    const std::string assets = Engine::exists() ? Engine::current().options().assetsDir : std::string();
    const std::string art = (fs::path(assets) / "art").string();
    // A changed assets directory replaces the library, which ends the life of any reference
    // returned earlier, so fetch it anew instead of storing it. Sprites still held through a
    // SpriteRef live on, but the same name in the new library is a different object. Without an
    // engine the path is "art" relative to the working directory.
    if (!library || library->artDir() != art) {
        library = std::make_unique<SpriteLibrary>(art);
        for (const auto& p : library->problems()) Log::warning("art: " + p);
    }
    return *library;
}

SpriteRef SpriteLibrary::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, _] : sprites_) out.push_back(n);
    return out;
}

void SpriteLibrary::readManifest() {
    const fs::path path = fs::path(artDir_) / "manifest.json";
    // The manifest is optional; without it sprites keep the defaults declared in Sprite.
    if (!fs::exists(path)) return;
    json j = json::parse(readFile(path), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problems_.push_back(path.string() + " is not valid JSON");
        return;
    }
    // Keeps the good entries of a section and reports the bad ones. A known key with an unfit
    // value fails its own condition and falls through to the last branch, so it is reported just
    // like an unknown key.
    auto readSettings = [&](const std::string& where, const json& s) {
        Settings out;
        if (!s.is_object()) {
            problems_.push_back(where + ": expected {\"pivot\": [x, y], \"pixelsPerUnit\": n}");
            return out;
        }
        for (auto it = s.begin(); it != s.end(); ++it) {
            const json& v = it.value();
            if (it.key() == "pivot" && v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
                out.pivot = Vec2(v[0].get<float>(), v[1].get<float>());
            else if (it.key() == "pixelsPerUnit" && v.is_number() && v.get<float>() > 0)
                out.pixelsPerUnit = v.get<float>();
            else if (it.key() == "maxRasterSize" && v.is_number_integer() && v.get<int>() >= 8)
                out.maxRasterSize = v.get<int>();
            else if (it.key() != "comment")
                problems_.push_back(where + ": bad entry \"" + it.key() + "\" = " + v.dump());
        }
        return out;
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "comment") continue;
        if ((it.key() != "directories" && it.key() != "files") || !it.value().is_object()) {
            problems_.push_back("manifest.json: unknown or bad section \"" + it.key() + "\"");
            continue;
        }
        auto& target = it.key() == "directories" ? directorySettings_ : fileSettings_;
        for (auto e = it.value().begin(); e != it.value().end(); ++e)
            target[e.key()] = readSettings("manifest.json " + it.key() + " \"" + e.key() + "\"", e.value());
    }
}

// Layers the settings from general to specific. For "bg/sky/moon.png" the order is "" (the art
// directory itself), "bg", "bg/sky", then the file entry "moon", then the file entry
// "bg/sky/moon.png"; a later one overrides an earlier one.
SpriteLibrary::Settings SpriteLibrary::settingsFor(const std::string& rel, const std::string& name) const {
    Settings s;
    // Outer directories first, so the nearest directory and then the file itself win.
    std::vector<std::string> dirs{""};
    // Walks upwards from the nearest directory, so each parent is inserted right after "" and
    // ahead of its children.
    for (fs::path d = fs::path(rel).parent_path(); !d.empty(); d = d.parent_path())
        dirs.insert(dirs.begin() + 1, d.generic_string());
    auto merge = [&](const Settings& o) {
        // Fields are merged one by one: an entry that sets just the pivot leaves an inherited
        // pixelsPerUnit in place.
        if (o.pivot) s.pivot = o.pivot;
        if (o.pixelsPerUnit) s.pixelsPerUnit = o.pixelsPerUnit;
        if (o.maxRasterSize) s.maxRasterSize = o.maxRasterSize;
    };
    for (auto& d : dirs)
        if (auto it = directorySettings_.find(d); it != directorySettings_.end()) merge(it->second);
    if (auto it = fileSettings_.find(name); it != fileSettings_.end()) merge(it->second);
    if (auto it = fileSettings_.find(rel); it != fileSettings_.end()) merge(it->second);
    return s;
}

void SpriteLibrary::scan() {
    std::error_code ec;
    // A missing art directory gives an empty library and no problem entry.
    if (!fs::is_directory(artDir_, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(artDir_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && isPicture(it->path())) files.push_back(it->path());
    // Directory order is unspecified; sorting makes the same file win each time two share a name.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        const std::string rel = fs::relative(f, artDir_).generic_string();
        const std::string name = f.stem().string();
        // The key is the stem without directory or extension, so "a/moon.png" and "b/moon.svg"
        // clash and the first in sorted order stays.
        if (sprites_.count(name)) {
            problems_.push_back("two pictures are named \"" + name + "\"; " + rel + " is ignored");
            continue;
        }
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->path = f.string();
        std::string ext = f.extension().string();
        s->isVector = ext == ".svg" || ext == ".SVG";
        Vec2 size = s->isVector ? svgSize(readHead(f)) : pngSize(f.string());
        if (s->isVector && (size.x <= 0 || size.y <= 0)) size = svgSize(readFile(f));  // a long prologue
        s->width = static_cast<int>(std::lround(size.x));
        s->height = static_cast<int>(std::lround(size.y));
        // The sprite is still added below, so scenes that name it load.
        if (s->width <= 0 || s->height <= 0)
            problems_.push_back(rel + ": cannot read the picture's size; it draws nothing");
        const Settings set = settingsFor(rel, name);
        // Unset fields leave the defaults of Sprite untouched.
        if (set.pivot) s->pivot = *set.pivot;
        if (set.pixelsPerUnit) s->pixelsPerUnit = *set.pixelsPerUnit;
        if (set.maxRasterSize) s->maxRasterSize = *set.maxRasterSize;
        sprites_[name] = std::move(s);
    }
}

}  // namespace eng
