// Text placement: the nine alignments, wrapping, line spacing, and UTF-8.
#include <gtest/gtest.h>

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
        ASSERT_EQ(r.glyphs.size(), 6u);
        EXPECT_EQ(r.lineCount, 2);
        EXPECT_FLOAT_EQ(r.height, 45);
        EXPECT_FLOAT_EQ(r.glyphs[0].x, c.firstX) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(r.glyphs[2].x, c.secondX) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(r.glyphs[0].y, c.top) << static_cast<int>(c.a);
        EXPECT_FLOAT_EQ(r.glyphs[2].y, c.top + 25) << static_cast<int>(c.a);
    }
}

std::vector<std::string> lines(const eng::TextLayoutResult& r) {
    std::vector<std::string> out;
    float y = -1;
    for (auto& g : r.glyphs) {
        if (g.y != y) out.emplace_back(), y = g.y;
        out.back() += static_cast<char>(g.ch);
    }
    return out;
}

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
    EXPECT_FLOAT_EQ(r.glyphs[1].y, 50);
}

TEST(TextLayout, WrappedLinesAreAlignedWithoutTheirBreakingSpace) {
    auto r = lay("aaa bbb", TextAnchor::UpperRight, 50);
    ASSERT_EQ(r.glyphs.size(), 6u);
    EXPECT_FLOAT_EQ(r.glyphs[0].x, 20) << "30 wide line flush right in 50";
    EXPECT_FLOAT_EQ(r.glyphs[3].x, 20);
}

TEST(TextLayout, LineSpacingAndOverflow) {
    auto r = lay("a\nb\nc", TextAnchor::LowerLeft, 100, 30, true, 2);
    EXPECT_FLOAT_EQ(r.height, 2 * 50 + 20);
    EXPECT_FLOAT_EQ(r.glyphs[0].y, 30 - 120) << "a block taller than its box overflows above the bottom";
    EXPECT_TRUE(lay("", TextAnchor::MiddleCenter).glyphs.empty());
}

TEST(Utf8, KoreanAndBrokenSequences) {
    EXPECT_EQ(eng::decodeUtf8("안녕 A"), (std::u32string{U'안', U'녕', U' ', U'A'}));
    EXPECT_EQ(eng::decodeUtf8("\xF0\x9F\x90\xB1"), std::u32string{U'\U0001F431'});
    EXPECT_EQ(eng::decodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD})) << "cut off at the end";
    EXPECT_EQ(eng::decodeUtf8("\xE0\x41\x42"), (std::u32string{0xFFFD, U'A', U'B'})) << "a bad continuation byte";
    EXPECT_EQ(eng::decodeUtf8("\xFF"), std::u32string{0xFFFD});
}

}  // namespace
