#pragma once

#include <vector>

#include "platform/render/text_layout.h"

namespace render {

/// The fallback when no font file is found: stb's built-in font of straight strokes (ASCII only; other
/// characters draw as '?'), given as solid boxes.
class LineFont : public GlyphMetrics {
public:
    float advance(char32_t codepoint, bool bold) const override;
    float ascent() const override { return 0.75f; }
    float descent() const override { return 0.25f; }
    float lineHeight() const override { return 1.25f; }
    /// The strokes of a character at font size 1, as boxes from the left end of the baseline (y up).
    std::vector<engine::Rect> strokes(char32_t codepoint) const;
};

}  // namespace render
