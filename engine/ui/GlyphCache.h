// The game's font (Nanum Gothic, found through fontconfig) at every pixel size in use,
// with each glyph rasterised once into its own texture, so that text typed letter by
// letter only draws cached glyphs.
#pragma once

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

    private:
        Glyph& entry(char32_t ch);
        TTF_Font* font_;
        SDL_Renderer* renderer_;
        float lineSkip_, lineHeight_;
        std::unordered_map<char32_t, Glyph> glyphs_;
        std::unordered_map<char32_t, bool> rendered_;
    };

    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;

    /// The face at `pixelSize` (1..512), or nullptr when there is no font (logged once).
    Face* face(int pixelSize, FontStyle style);

    /// The font file fontconfig gives for Nanum Gothic ("" when it finds no font at all).
    static std::string findFontFile(FontStyle style);
    size_t faceCount() const { return faces_.size(); }

private:
    SDL_Renderer* renderer_;
    std::map<std::pair<int, FontStyle>, std::unique_ptr<Face>> faces_;
    std::map<FontStyle, std::string> files_;
    bool warned_ = false;
};

}  // namespace eng
