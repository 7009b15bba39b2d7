/*
 * Turns UTF-8 text into positioned glyphs, and finds the size at which it fits a box. Text is
 * decoded to code points, split at '\n' into paragraphs and wrapped word by word into lines with
 * known widths. Measuring, fitting and placing share wrapLines, so they agree on the breaks when
 * given the same size and width. layoutText draws at the size it is given, so a caller who wants
 * the text shrunk asks fittedFontSize first and passes on the result.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

namespace render {
namespace {

// Text never shrinks below this share of its size: past it, the box is wrong, not the text.
constexpr float kSmallestShare = 0.25f;

struct Line {
    std::u32string text;
    float width = 0;
};

float widthOf(const GlyphMetrics& metrics, std::u32string_view text, float size, bool bold) {
    float width = 0;
    for (char32_t c : text) width += metrics.advance(c, bold) * size;
    return width;
}

// Greedy word wrap of one paragraph; a word wider than the rect gets a line of its own.
void wrapParagraph(const GlyphMetrics& metrics, std::u32string_view paragraph, float size, float maxWidth,
                   bool bold, std::vector<Line>& lines) {
    Line line;
    size_t start = 0;
    // The <= gives an empty paragraph one pass and so one empty line, which keeps blank lines in
    // the text. Two spaces in a row yield an empty word, so the extra space stays inside a line;
    // spaces at the start of a line are dropped.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(U' ', start);
        if (end == std::u32string_view::npos) end = paragraph.size();
        std::u32string_view word = paragraph.substr(start, end - start);
        std::u32string candidate =
            line.text.empty() ? std::u32string(word) : line.text + U' ' + std::u32string(word);
        float width = widthOf(metrics, candidate, size, bold);
        // A word that overflows starts a new line only if the current one has text; otherwise it
        // stays here, too wide, rather than leaving an empty line above it.
        if (width > maxWidth && !line.text.empty()) {
            lines.push_back(line);
            line = {std::u32string(word), widthOf(metrics, word, size, bold)};
        } else {
            line = {candidate, width};
        }
        start = end + 1;
    }
    lines.push_back(line);
}

std::vector<Line> wrapLines(const GlyphMetrics& metrics, std::u32string_view decoded, float size,
                            float maxWidth, bool bold) {
    std::vector<Line> lines;
    size_t start = 0;
    // Runs at least once, even for empty text, so the result always holds a line; extentOf relies
    // on that when it takes one off the count. A '\n' at the end adds an empty last line.
    while (start <= decoded.size()) {
        size_t end = decoded.find(U'\n', start);
        if (end == std::u32string_view::npos) end = decoded.size();
        wrapParagraph(metrics, decoded.substr(start, end - start), size, maxWidth, bold, lines);
        start = end + 1;
    }
    return lines;
}

TextExtent extentOf(const GlyphMetrics& metrics, const std::vector<Line>& lines, float size) {
    TextExtent extent;
    for (const Line& line : lines) extent.width = std::max(extent.width, line.width);
    // The line distance counts between baselines only. Three lines with line height 1.2, ascent
    // 0.8 and descent 0.2 at size 10 take (2.4 + 1.0) * 10 = 34.
    extent.height =
        (metrics.lineHeight() * static_cast<float>(lines.size() - 1) + metrics.ascent() + metrics.descent()) *
        size;
    return extent;
}

// Length of a character by its first byte; 0 for a byte that can't start one, such as a
// continuation byte.
int decodedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = decodedLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; valid && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        out.push_back(valid ? value : U'?');
        // A bad sequence uses up one byte only, so a good character right after it survives: C3 41
        // reads as '?' and then 'A'.
        i += valid ? length : 1;
    }
    return out;
}

TextExtent measureText(const GlyphMetrics& metrics, std::string_view text, float fontSize, float maxWidth,
                       bool bold) {
    return extentOf(metrics, wrapLines(metrics, decodeUtf8(text), fontSize, maxWidth, bold), fontSize);
}

float fittedFontSize(const GlyphMetrics& metrics, std::string_view text, float fontSize,
                     const engine::Rect& rect, bool bold) {
    const std::u32string decoded = decodeUtf8(text);
    auto fits = [&](float size) {
        // Wraps afresh for each size, since smaller letters move the line breaks and can change
        // the number of lines.
        return extentOf(metrics, wrapLines(metrics, decoded, size, rect.width, bold), size).fitsIn(rect);
    };
    if (fits(fontSize)) return fontSize;
    // Halving the interval a dozen times finds the size to well under a pixel.
    float low = fontSize * kSmallestShare, high = fontSize;
    // low moves only to sizes that fit, so the result fits unless none of the tried sizes did, and
    // then it is the starting low. From 40 the interval 10..40 shrinks to 30 / 4096, about 0.007.
    for (int step = 0; step < 12; ++step) {
        float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

std::vector<PlacedGlyph> layoutText(const GlyphMetrics& metrics, std::string_view text, float fontSize,
                                    const engine::Rect& rect, engine::TextAlign align, bool bold) {
    std::vector<Line> lines = wrapLines(metrics, decodeUtf8(text), fontSize, rect.width, bold);
    const float lineHeight = metrics.lineHeight() * fontSize;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Each line's letters sit in the middle of their line's height.
    const float ascent = metrics.ascent() * fontSize, descent = metrics.descent() * fontSize;
    // First baseline, with y up: a rect 100 high at y 0 and one line of height 12, ascent 8 and
    // descent 2 give 50 + 6 - 9 = 47, so the letters span 45 to 55, evenly about the middle.
    float baseline = rect.y + rect.height / 2 + blockHeight / 2 - (lineHeight + ascent - descent) / 2;
    std::vector<PlacedGlyph> placed;
    for (const Line& line : lines) {
        float x = rect.x;
        // A line wider than the rect gets a negative shift here and sticks out equally on both
        // sides.
        if (align == engine::TextAlign::Center) x += (rect.width - line.width) / 2;
        if (align == engine::TextAlign::Right) x += rect.width - line.width;
        for (char32_t c : line.text) {
            // Spaces move the pen but place no glyph, so the result can hold fewer entries than
            // the text has characters.
            if (c != U' ') placed.push_back({c, {x, baseline}});
            x += metrics.advance(c, bold) * fontSize;
        }
        baseline -= lineHeight;
    }
    return placed;
}

}  // namespace render
