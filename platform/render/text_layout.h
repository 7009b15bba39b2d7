#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui.h"

namespace render {

/// Sizes of a font's characters at font size 1 (one em).
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    /// How far the pen moves after a character.
    virtual float advance(char32_t codepoint, bool bold) const = 0;
    /// Height of the tallest letters above the baseline.
    virtual float ascent() const = 0;
    /// Depth of the lowest letters below the baseline (positive).
    virtual float descent() const = 0;
    /// Distance from one baseline to the next.
    virtual float lineHeight() const = 0;
};

/// One character placed on the canvas: the left end of its baseline, in canvas pixels (y up).
struct PlacedGlyph {
    char32_t codepoint;
    engine::Vec2 pen;
};

/// Characters of UTF-8 text; a byte that starts no valid character reads as '?'.
std::u32string decodeUtf8(std::string_view text);

/// How much room text takes at a font size, laid out as layoutText does: the widest line and the block's
/// height from the top of its first line's letters to the bottom of its last line's.
struct TextExtent {
    float width = 0;
    float height = 0;
    bool fitsIn(const engine::Rect& rect) const { return width <= rect.width && height <= rect.height; }
};
TextExtent measureText(const GlyphMetrics& metrics, std::string_view text, float fontSize, float maxWidth,
                       bool bold);

/// The font size text is drawn at: `fontSize` when it fits the rect, else the largest smaller size that does
/// (text shrinks to fit its box, never grows). Text that fits at no size gets the smallest size tried.
float fittedFontSize(const GlyphMetrics& metrics, std::string_view text, float fontSize,
                     const engine::Rect& rect, bool bold);

/// Lays text out in a rectangle: lines break at '\n' and between words that would pass the right edge, each
/// line is aligned left, centred or right, and the block is centred vertically (it may overflow the rect).
std::vector<PlacedGlyph> layoutText(const GlyphMetrics& metrics, std::string_view text, float fontSize,
                                    const engine::Rect& rect, engine::TextAlign align, bool bold);

}  // namespace render
