/*
 * Places the characters of a text inside a box, and decodes UTF-8 into code points. layoutText()
 * splits at line breaks, lets breakParagraph() turn each paragraph into index ranges with widths,
 * and only then, knowing the line count, works out the height and places glyphs by the alignment
 * factors. layoutTyped() runs it on the whole text and drops what is not typed yet.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace eng {
namespace {

struct Line {
    size_t begin, end;  // [begin, end) into the text
    float width;
};

float widthOf(const std::u32string& t, size_t b, size_t e, TextMetrics& m) {
    float w = 0;
    for (size_t i = b; i < e; ++i) w += m.advance(t[i]);
    return w;
}

// Breaks one paragraph (no "\n" inside) into lines that fit `maxWidth`.
void breakParagraph(const std::u32string& t, size_t b, size_t e, float maxWidth, bool wrap, TextMetrics& m,
                    std::vector<Line>& out) {
    // An empty paragraph still yields a line, so blank lines take up height and the line list in
    // layoutText() is never empty.
    if (!wrap || b == e) {
        out.push_back({b, e, widthOf(t, b, e, m)});
        return;
    }
    size_t lineStart = b;
    while (lineStart < e) {
        float w = 0;
        size_t i = lineStart, lastSpace = std::u32string::npos;
        for (; i < e; ++i) {
            const float a = m.advance(t[i]);
            if (t[i] == U' ') lastSpace = i;
            // A space never breaks a line, even past the edge, and the first character is always
            // taken, so a box narrower than one character still makes progress. The small slack
            // absorbs rounding in the sum.
            if (w + a > maxWidth + 1e-3f && i > lineStart && t[i] != U' ') break;
            w += a;
        }
        if (i >= e) {
            out.push_back({lineStart, e, widthOf(t, lineStart, e, m)});
            return;
        }
        // With advance 10 and width 50, "hello world" stops at the w (i = 6) with the last space
        // at 5: the line is [0, 5) and the next starts at 6. With no space after the line's start,
        // the break falls at i, inside the word.
        size_t lineEnd = (lastSpace != std::u32string::npos && lastSpace > lineStart) ? lastSpace : i;
        size_t trimmed = lineEnd;
        while (trimmed > lineStart && t[trimmed - 1] == U' ') --trimmed;
        out.push_back({lineStart, trimmed, widthOf(t, lineStart, trimmed, m)});
        lineStart = lineEnd;
        while (lineStart < e && t[lineStart] == U' ') ++lineStart;
    }
}

float horizontalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

float verticalFactor(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
}  // namespace

TextLayoutResult layoutText(const std::u32string& text, const TextLayoutOptions& o, TextMetrics& m) {
    TextLayoutResult r;
    if (text.empty()) return r;
    std::vector<Line> lines;
    size_t start = 0;
    // Runs one past the end to close the last paragraph too, so a text ending in a line break gets
    // an empty last line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            size_t end = i;
            if (end > start && text[end - 1] == U'\r') --end;
            breakParagraph(text, start, end, o.boxWidth, o.wrap, m, lines);
            start = i + 1;
        }
    }
    const float skip = m.lineSkip() * o.lineSpacing;
    r.lineCount = static_cast<int>(lines.size());
    // Three lines with skip 50 and line height 48 give 2 * 50 + 48 = 148. In a box 100 high,
    // middle alignment then puts the top at -24.
    r.height = skip * static_cast<float>(lines.size() - 1) + m.lineHeight();
    const float top = (o.boxHeight - r.height) * verticalFactor(o.alignment);
    const float hf = horizontalFactor(o.alignment);
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        r.width = std::max(r.width, l.width);
        float x = (o.boxWidth - l.width) * hf;
        const float y = top + skip * static_cast<float>(li);
        for (size_t i = l.begin; i < l.end; ++i) {
            r.glyphs.push_back({text[i], x, y, i});
            x += m.advance(text[i]);
        }
    }
    return r;
}

TextLayoutResult layoutTyped(const std::u32string& shown, const std::u32string& whole, const TextLayoutOptions& o,
                             TextMetrics& m) {
    if (shown.size() >= whole.size() || whole.compare(0, shown.size(), shown) != 0) return layoutText(shown, o, m);
    TextLayoutResult r = layoutText(whole, o, m);
    // Only glyphs go; lineCount, width and height stay those of the whole text.
    std::erase_if(r.glyphs, [&](const PlacedGlyph& g) { return g.index >= shown.size(); });
    return r;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 99;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra != 99 && i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            // For the bytes C3 A9, cp starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Steps over one byte only, so a valid character after a broken lead byte survives: E2
            // 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace eng
