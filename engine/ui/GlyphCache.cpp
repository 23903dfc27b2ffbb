/*
 * Finds a font file through fontconfig, opens it as one face per pixel size and style, and
 * rasterises glyphs into textures on demand. Measuring is separate from rasterising, so layout can
 * ask for advances without creating textures. Each successful face() call stamps the face from a
 * growing counter and trims the cache around it. Glyphs rasterised after that call are weighed at
 * the next one.
 */
#include "engine/ui/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The static is initialised once, so a failed start of SDL_ttf is remembered and not tried again.
bool ensureTtf() {
    static bool ok = TTF_WasInit() || TTF_Init() == 0;
    return ok;
}
}  // namespace

std::string GlyphCache::findFontFile(FontStyle style) {
    if (!FcInit()) return {};
    const char* pattern = style == FontStyle::Bold ? "NanumGothic:bold" : "NanumGothic";
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string file;
    if (match) {
        FcChar8* f = nullptr;
        // The string belongs to the matched pattern, so it is copied before that pattern is
        // destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &f) == FcResultMatch && f) file = reinterpret_cast<const char*>(f);
        FcChar8* family = nullptr;
        // Fontconfig offers the closest font when the family is missing, so a match alone proves
        // nothing and the family name is checked.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
            std::string(reinterpret_cast<const char*>(family)).find("Nanum") == std::string::npos)
            Log::warning("the Korean font NanumGothic is not installed (Debian package fonts-nanum); using " + file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return file;
}

GlyphCache::Face::Face(TTF_Font* font, SDL_Renderer* renderer)
    : font_(font),
      renderer_(renderer),
      lineSkip_(static_cast<float>(TTF_FontLineSkip(font))),
      lineHeight_(static_cast<float>(TTF_FontHeight(font))) {}

// The face owns the font it was given and closes it here.
GlyphCache::Face::~Face() {
    dropTextures();
    TTF_CloseFont(font_);
}

void GlyphCache::Face::dropTextures() {
    for (auto& [_, g] : glyphs_)
        if (g.texture) {
            SDL_DestroyTexture(g.texture);
            g.texture = nullptr;
        }
    // Advances stay in glyphs_; clearing these flags is what lets glyph() make the textures again.
    rendered_.clear();
    bytes_ = 0;
}

GlyphCache::Glyph& GlyphCache::Face::entry(char32_t ch) {
    auto it = glyphs_.find(ch);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // When the metrics fail, the advance stays 0 and is cached like any other.
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(ch), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = static_cast<float>(advance);
    return glyphs_.emplace(ch, g).first->second;
}

float GlyphCache::Face::advance(char32_t ch) { return entry(ch).advance; }

const GlyphCache::Glyph& GlyphCache::Face::glyph(char32_t ch) {
    Glyph& g = entry(ch);
    if (rendered_[ch]) return g;
    // Set before rasterising, so a glyph that fails is not tried again on every draw, only after
    // dropTextures().
    rendered_[ch] = true;
    if (ch == U' ' || ch == U'\t') return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(ch), SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    g.texture = SDL_CreateTextureFromSurface(renderer_, s);
    g.width = s->w;
    g.height = s->h;
    // Counts four bytes per pixel: a 20 x 30 glyph adds 2400.
    if (g.texture) bytes_ += static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
    SDL_FreeSurface(s);
    if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    return g;
}

GlyphCache::GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {}
GlyphCache::~GlyphCache() = default;

GlyphCache::Face* GlyphCache::face(int pixelSize, FontStyle style) {
    // Clamping before the key is built makes sizes 0 and 1 share one face.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, style);
    if (auto it = faces_.find(key); it != faces_.end()) {
        it->second->lastUse = ++uses_;
        trim(it->second.get());
        return it->second.get();
    }
    if (!ensureTtf()) return nullptr;
    // An empty result is stored too, so fontconfig is searched once per style.
    if (!files_.count(style)) files_[style] = findFontFile(style);
    const std::string& file = files_[style];
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        if (!warned_)
            Log::warning("no font for texts (" + (file.empty() ? std::string("fontconfig found none") : file) +
                         "); texts are not drawn");
        warned_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    Face* made = faces_.emplace(key, std::make_unique<Face>(font, renderer_)).first->second.get();
    made->lastUse = ++uses_;
    trim(made);
    return made;
}

size_t GlyphCache::bytes() const {
    size_t sum = 0;
    for (auto& [_, f] : faces_) sum += f->bytes();
    return sum;
}

// Evicts the face with the smallest lastUse until both bounds hold, so a 49th face pushes out one.
// The face being handed out is skipped because the caller is about to use its pointer.
void GlyphCache::trim(Face* keep) {
    for (size_t total = bytes(); faces_.size() > kMaxFaces || total > kMaxBytes;) {
        auto oldest = faces_.end();
        for (auto it = faces_.begin(); it != faces_.end(); ++it)
            if (it->second.get() != keep && (oldest == faces_.end() || it->second->lastUse < oldest->second->lastUse))
                oldest = it;
        if (oldest == faces_.end()) {
            // Only the face in use is left and it alone is over the bound: its glyphs go.
            if (total > kMaxBytes) keep->dropTextures();
            return;
        }
        // The evicted face's bytes must be subtracted before the erase destroys it.
        total -= oldest->second->bytes();
        faces_.erase(oldest);
    }
}

}  // namespace eng
