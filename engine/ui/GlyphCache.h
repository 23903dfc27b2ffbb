// The game's font (Nanum Gothic, found through fontconfig) at every pixel size in use,
// with each glyph rasterised once into its own texture, so that text typed letter by
// letter only draws cached glyphs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class GlyphCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  ///< nullptr for blanks
        int width = 0, height = 0;       ///< texture size; its top left sits at the pen, line top
        float advance = 0;
    };

    /// One font at one pixel size: metrics for layout and the glyphs.
    class Face : public TextMetrics {
    public:
        Face(TTF_Font* font, SDL_Renderer* renderer);
        ~Face() override;
        Face(const Face&) = delete;
        float advance(char32_t ch) override;
        float lineSkip() const override { return lineSkip_; }
        float lineHeight() const override { return lineHeight_; }
        /// The glyph with its texture (made on first use).
        const Glyph& glyph(char32_t ch);
        /// Bytes of pixels in this face's glyph textures.
        size_t bytes() const { return bytes_; }
        /// Frees the glyph textures (they are made again when next drawn).
        void dropTextures();
        uint64_t lastUse = 0;  ///< GlyphCache's use count when it last handed out this face

    private:
        Glyph& entry(char32_t ch);
        TTF_Font* font_;
        SDL_Renderer* renderer_;
        float lineSkip_, lineHeight_;
        std::unordered_map<char32_t, Glyph> glyphs_;
        std::unordered_map<char32_t, bool> rendered_;
        size_t bytes_ = 0;
    };

    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;

    /// The face at `pixelSize` (1..512), or nullptr when there is no font (logged once).
    /// The face stays valid until the next call: that call may free faces and glyph
    /// textures used least recently, to keep the cache within its bounds.
    Face* face(int pixelSize, FontStyle style);
    /// At most this many faces and about this many bytes of glyph pixels are kept.
    static constexpr size_t kMaxFaces = 48;
    static constexpr size_t kMaxBytes = 24u << 20;
    /// Bytes of pixels in every face's glyph textures.
    size_t bytes() const;

    /// The font file fontconfig gives for Nanum Gothic ("" when it finds no font at all).
    static std::string findFontFile(FontStyle style);
    size_t faceCount() const { return faces_.size(); }

private:
    SDL_Renderer* renderer_;
    std::map<std::pair<int, FontStyle>, std::unique_ptr<Face>> faces_;
    std::map<FontStyle, std::string> files_;
    bool warned_ = false;
    uint64_t uses_ = 0;

    /// Frees the faces used least recently (never `keep`) until the bounds hold.
    void trim(Face* keep);
};

}  // namespace eng
