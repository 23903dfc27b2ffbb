// Lines and glyph places of a text inside its box: wrapping and the nine alignments.
// Pure: the font is seen only through its metrics, so layout is testable without SDL.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };

/// What layout needs to know of a font at one pixel size.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// Horizontal advance of one character, pixels.
    virtual float advance(char32_t ch) = 0;
    /// Distance from one line's top to the next line's top at line spacing 1.
    virtual float lineSkip() const = 0;
    /// Height of one line of glyphs (ascent + descent).
    virtual float lineHeight() const = 0;
};

struct PlacedGlyph {
    char32_t ch;
    float x, y;        ///< top left of the glyph's cell, pixels from the box's top left, y down
    size_t index = 0;  ///< where the character stands in the text laid out (code points)
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  ///< visible characters (no line breaks; spaces included)
    int lineCount = 0;
    float width = 0;   ///< the widest line
    float height = 0;  ///< from the first line's top to the last line's bottom
};

struct TextLayoutOptions {
    float boxWidth = 0, boxHeight = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       ///< break lines at spaces (or inside a too long word) to fit the width
    float lineSpacing = 1;  ///< multiplies the line skip
};

/// Lays `text` out: "\n" breaks a line; with wrap on, lines break at the last space that
/// fits, a word wider than the box breaks between characters; spaces at a break vanish.
/// Text that does not fit the box's height overflows it, placed by the alignment.
TextLayoutResult layoutText(const std::u32string& text, const TextLayoutOptions& options, TextMetrics& metrics);

/// Text being typed out towards `whole`: when `shown` begins `whole`, the glyphs of `shown`
/// where they stand in the layout of `whole` (its alignment and line breaks), so typed
/// characters never move; otherwise simply the layout of `shown`.
TextLayoutResult layoutTyped(const std::u32string& shown, const std::u32string& whole, const TextLayoutOptions& options,
                             TextMetrics& metrics);

/// UTF-8 to code points; a broken sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace eng
