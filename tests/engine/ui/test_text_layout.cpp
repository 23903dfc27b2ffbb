// Text placement: the nine alignments, wrapping, line spacing, and UTF-8.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/TextLayout.h"

using eng::TextAnchor;

namespace {

// Every character 10 wide, lines 20 high, 25 apart: easy numbers to check.
class FixedMetrics : public eng::TextMetrics {
public:
    float advance(char32_t) override { return 10; }
    float lineSkip() const override { return 25; }
    float lineHeight() const override { return 20; }
};

// Decodes and lays out in one step; the defaults are a 100 x 100 box with wrapping on and single
// spacing.
eng::TextLayoutResult lay(const char* text, TextAnchor a, float w = 100, float h = 100, bool wrap = true,
                          float spacing = 1) {
    FixedMetrics m;
    eng::TextLayoutOptions o;
    o.boxWidth = w;
    o.boxHeight = h;
    o.alignment = a;
    o.wrap = wrap;
    o.lineSpacing = spacing;
    return eng::layoutText(eng::decodeUtf8(text), o, m);
}

// The expected numbers are the free space times 0, a half or 1. Centred, the lines start at (100 -
// 20) / 2 = 40 and (100 - 40) / 2 = 30; the block is 25 + 20 = 45 high, so its top is at 27.5 in
// the middle and 55 at the bottom.
TEST(TextLayout, NineAlignmentsPlaceTheBlock) {
    // "ab\ncdef": lines 20 and 40 wide, block 45 high, in a 100 x 100 box.
    struct Case {
        TextAnchor a;
        float firstX, secondX, top;
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0, 0},          {TextAnchor::UpperCenter, 40, 30, 0},
        {TextAnchor::UpperRight, 80, 60, 0},       {TextAnchor::MiddleLeft, 0, 0, 27.5f},
        {TextAnchor::MiddleCenter, 40, 30, 27.5f}, {TextAnchor::MiddleRight, 80, 60, 27.5f},
        {TextAnchor::LowerLeft, 0, 0, 55},         {TextAnchor::LowerCenter, 40, 30, 55},
        {TextAnchor::LowerRight, 80, 60, 55},
    };
    for (const auto& c : cases) {
        auto r = lay("ab\ncdef", c.a);
        // Seven characters but six glyphs: the line break places none, so glyphs[2] is the "c"
        // that opens the second line.
        ASSERT_EQ(r.glyphs.size(), 6u);
        EXPECT_EQ(r.lineCount, 2);
        EXPECT_FLOAT_EQ(r.height, 45);
        EXPECT_FLOAT_EQ(r.glyphs[0].x, c.firstX) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(r.glyphs[2].x, c.secondX) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(r.glyphs[0].y, c.top) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(r.glyphs[2].y, c.top + 25) << static_cast<int>(c.a);
    }
}

// Gathers glyphs back into strings, starting a new one whenever y changes. Blank lines have no
// glyphs and so do not show up, and the cast to char limits this to ASCII text.
std::vector<std::string> lines(const eng::TextLayoutResult& r) {
    std::vector<std::string> out;
    // Must differ from the first glyph's y, or back() would be called on an empty vector; the
    // callers align to the top, where y starts at 0.
    float y = -1;
    for (auto& g : r.glyphs) {
        if (g.y != y) out.emplace_back(), y = g.y;
        out.back() += static_cast<char>(g.ch);
    }
    return out;
}

// Width 70 holds "aaa bbb" exactly, and 69 is one too few. A word longer than the line is cut
// where it is full, and a whole run of spaces vanishes at a break.
TEST(TextLayout, WrapsAtSpacesAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> want;
    } cases[] = {
        {"aaa bbb ccc", 70, true, {"aaa bbb", "ccc"}}, {"aaa bbb ccc", 69, true, {"aaa", "bbb", "ccc"}},
        {"aaa bbb ccc", 30, false, {"aaa bbb ccc"}},   {"abcdefghij", 40, true, {"abcd", "efgh", "ij"}},
        {"aa   bb", 30, true, {"aa", "bb"}},           {"a\n\nb", 100, true, {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(lay(c.text, TextAnchor::UpperLeft, c.width, 100, c.wrap)), c.want) << c.text;
    // The blank line between still takes its place.
    auto r = lay("a\n\nb", TextAnchor::UpperLeft);
    EXPECT_EQ(r.lineCount, 3);
    // "b" is the second glyph but stands on the third line: 2 x 25 = 50.
    EXPECT_FLOAT_EQ(r.glyphs[1].y, 50);
}

TEST(TextLayout, WrappedLinesAreAlignedWithoutTheirBreakingSpace) {
    auto r = lay("aaa bbb", TextAnchor::UpperRight, 50);
    ASSERT_EQ(r.glyphs.size(), 6u);
    // Had the space at the break been counted, the line would be 40 wide and start at 10.
    EXPECT_FLOAT_EQ(r.glyphs[0].x, 20) << "30 wide line flush right in 50";
    EXPECT_FLOAT_EQ(r.glyphs[3].x, 20);
}

TEST(TextLayout, LineSpacingAndOverflow) {
    auto r = lay("a\nb\nc", TextAnchor::LowerLeft, 100, 30, true, 2);
    // Spacing stretches the two steps between lines to 50 each but not the height of the last
    // line, so the block is 120 high.
    EXPECT_FLOAT_EQ(r.height, 2 * 50 + 20);
    EXPECT_FLOAT_EQ(r.glyphs[0].y, 30 - 120) << "a block taller than its box overflows above the bottom";
    EXPECT_TRUE(lay("", TextAnchor::MiddleCenter).glyphs.empty());
}

// The last case shows why the whole text is needed: "aaa bb" alone fits in 60, so the second word
// would begin on the first line and jump down at its next letter.
TEST(TextLayout, TypedCharactersStandWhereTheWholeTextPutsThem) {
    // Typing a sentence out shows ever longer beginnings of it; each character keeps the
    // place it has in the whole sentence, whatever the alignment and wherever lines break.
    struct Case {
        const char* whole;
        TextAnchor alignment;
        float width;
    };
    FixedMetrics m;
    for (Case c : {Case{"abcdef", TextAnchor::UpperRight, 100}, Case{"abc def", TextAnchor::MiddleCenter, 100},
                   Case{"aaa bbb ccc", TextAnchor::MiddleRight, 70}, Case{"aaa bbbbbb", TextAnchor::UpperLeft, 60}}) {
        SCOPED_TRACE(c.whole);
        eng::TextLayoutOptions o;
        o.boxWidth = c.width;
        o.boxHeight = 100;
        o.alignment = c.alignment;
        const std::u32string whole = eng::decodeUtf8(c.whole);
        const eng::TextLayoutResult full = eng::layoutText(whole, o, m);
        for (size_t n = 1; n <= whole.size(); ++n) {
            const eng::TextLayoutResult typed = eng::layoutTyped(whole.substr(0, n), whole, o, m);
            for (const eng::PlacedGlyph& g : typed.glyphs) {
                // A glyph's index is its character's place in the text, so this shows that nothing
                // beyond the typed part is drawn.
                ASSERT_LT(g.index, n);
                // Matched by index and not by place in the list, since characters dropped at a
                // break leave no glyph.
                auto same = std::find_if(full.glyphs.begin(), full.glyphs.end(),
                                         [&](const eng::PlacedGlyph& f) { return f.index == g.index; });
                ASSERT_NE(same, full.glyphs.end());
                EXPECT_FLOAT_EQ(g.x, same->x) << n << " typed, character " << g.index;
                EXPECT_FLOAT_EQ(g.y, same->y) << n << " typed, character " << g.index;
            }
        }
    }
    // Text that is not a beginning of the whole is laid out on its own.
    eng::TextLayoutOptions o;
    o.boxWidth = 100;
    o.alignment = TextAnchor::UpperRight;
    // "xy" is 20 wide and starts at 80; placed as a beginning of "abcdef" it would start at 40.
    EXPECT_FLOAT_EQ(eng::layoutTyped(U"xy", U"abcdef", o, m).glyphs[0].x, 80);
}

TEST(Utf8, KoreanAndBrokenSequences) {
    EXPECT_EQ(eng::decodeUtf8("안녕 A"), (std::u32string{U'안', U'녕', U' ', U'A'}));
    EXPECT_EQ(eng::decodeUtf8("\xF0\x9F\x90\xB1"), std::u32string{U'\U0001F431'});
    EXPECT_EQ(eng::decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD})) << "cut off at the end";
    // E0 announces two more bytes, but 41 cannot continue it. Only E0 is replaced, and decoding
    // resumes at 41, so the letters after it survive.
    EXPECT_EQ(eng::decodeUtf8("\xE0\x41\x42"), (std::u32string{0xFFFD, U'A', U'B'})) << "a bad continuation byte";
    EXPECT_EQ(eng::decodeUtf8("\xFF"), std::u32string{0xFFFD});
}

}  // namespace
