#include <gtest/gtest.h>

#include "platform/render/text_layout.h"

namespace {

using engine::Rect;
using engine::TextAlign;

/// Every character half an em wide (bold ones a whole em), lines 1.2 em apart.
class MonoMetrics : public render::GlyphMetrics {
public:
    float advance(char32_t, bool bold) const override { return bold ? 1.0f : 0.5f; }
    float ascent() const override { return 0.8f; }
    float descent() const override { return 0.2f; }
    float lineHeight() const override { return 1.2f; }
};

std::u32string lineAt(const std::vector<render::PlacedGlyph>& glyphs, float baseline) {
    std::u32string text;
    for (const auto& g : glyphs)
        if (std::abs(g.pen.y - baseline) < 0.01f) text.push_back(g.codepoint);
    return text;
}

TEST(TextLayout, AlignsALineAndCentresItVertically) {
    MonoMetrics metrics;
    const Rect rect{100, 50, 200, 60};
    struct Case {
        TextAlign align;
        float firstX;
    } cases[] = {{TextAlign::Left, 100}, {TextAlign::Center, 165}, {TextAlign::Right, 230}};
    for (const Case& c : cases) {
        // "abc def": 7 characters of 10 px at size 20 = 70 px wide.
        auto glyphs = render::layoutText(metrics, "abc def", 20, rect, c.align, false);
        ASSERT_EQ(glyphs.size(), 6u) << "spaces take room but draw nothing";
        EXPECT_FLOAT_EQ(glyphs[0].pen.x, c.firstX);
        EXPECT_FLOAT_EQ(glyphs[3].pen.x, c.firstX + 40);
        // A 24 px line centred in 60 px: letters from 16 below the baseline to 4 under it, centred on y = 80.
        EXPECT_FLOAT_EQ(glyphs[0].pen.y, 80 - (16 - 4) / 2.0f);
    }
}

TEST(TextLayout, WrapsBetweenWordsAndAtLineBreaks) {
    MonoMetrics metrics;
    const Rect rect{0, 0, 60, 200};
    auto glyphs = render::layoutText(metrics, "one two thirteen\nfour", 20, rect, TextAlign::Left, false);
    std::vector<float> baselines;
    for (const auto& g : glyphs)
        if (baselines.empty() || baselines.back() != g.pen.y) baselines.push_back(g.pen.y);
    ASSERT_EQ(baselines.size(), 4u);
    EXPECT_EQ(lineAt(glyphs, baselines[0]), U"one");
    EXPECT_EQ(lineAt(glyphs, baselines[1]), U"two");
    EXPECT_EQ(lineAt(glyphs, baselines[2]), U"thirteen") << "a word wider than the rect keeps its own line";
    EXPECT_EQ(lineAt(glyphs, baselines[3]), U"four");
    EXPECT_FLOAT_EQ(baselines[0] - baselines[1], 24);
}

TEST(TextLayout, BoldTextIsMeasuredWithItsOwnWidths) {
    MonoMetrics metrics;
    auto glyphs = render::layoutText(metrics, "ab", 10, {0, 0, 100, 20}, TextAlign::Right, true);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].pen.x, 80);
}

TEST(TextLayout, MeasuresTheWidestLineAndTheLettersHeight) {
    MonoMetrics metrics;
    // Size 20: 10 px a character; one line is 20 px of letters, each further line 24 px more.
    auto one = render::measureText(metrics, "abcd", 20, 1000, false);
    EXPECT_FLOAT_EQ(one.width, 40);
    EXPECT_FLOAT_EQ(one.height, 20);
    auto two = render::measureText(metrics, "ab\nabcdef", 20, 1000, false);
    EXPECT_FLOAT_EQ(two.width, 60);
    EXPECT_FLOAT_EQ(two.height, 44);
    auto wrapped = render::measureText(metrics, "abc abc abc", 20, 65, false);
    EXPECT_FLOAT_EQ(wrapped.width, 30) << "the words wrap one to a line";
    EXPECT_FLOAT_EQ(wrapped.height, 68);
}

TEST(TextLayout, ShrinksTextToFitItsBoxAndNeverGrowsIt) {
    MonoMetrics metrics;
    struct Case {
        const char* text;
        float size;
        Rect rect;
        float expected;
    } cases[] = {
        {"abcd", 20, {0, 0, 200, 40}, 20},        // fits: drawn at its size
        {"abcdefghij", 20, {0, 0, 50, 40}, 10},   // 100 px wide in 50: half the size
        {"ab", 40, {0, 0, 200, 20}, 20},          // too tall: 40 px of letters in 20
        {"abc de", 20, {0, 0, 25, 200}, 16.67f},  // a word may not pass the edge even on a line of its own
    };
    for (const Case& c : cases) {
        float size = render::fittedFontSize(metrics, c.text, c.size, c.rect, false);
        EXPECT_NEAR(size, c.expected, 0.05f) << c.text;
        EXPECT_LE(size, c.size);
        EXPECT_TRUE(render::measureText(metrics, c.text, size, c.rect.width, false).fitsIn(c.rect)) << c.text;
    }
    EXPECT_NEAR(render::fittedFontSize(metrics, "abc", 20, {0, 0, 1, 1}, false), 5, 0.01f)
        << "a box no text fits gives the smallest size tried";
}

TEST(Utf8, DecodesCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(render::decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), U"a\u00e9\u20ac");
    EXPECT_EQ(render::decodeUtf8("x\xC3"), U"x?") << "a sequence cut short";
    EXPECT_EQ(render::decodeUtf8("\xFF\x41"), U"?A");
    EXPECT_EQ(render::decodeUtf8("\xC3\x41"), U"?A") << "a lead byte without its continuation";
}

}  // namespace
