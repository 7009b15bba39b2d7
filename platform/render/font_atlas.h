#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/baked_cache.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_layout.h"

namespace render {

/// DejaVu Sans, regular and bold, baked once as distance fields into one single-channel atlas, so text stays
/// sharp at every size (Latin-1). Sizes are in ems (font size 1). Baking is the slow part of a start, so
/// a cache keeps the atlas for the build and font files it was baked from.
class FontAtlas : public GlyphMetrics {
public:
    /// One baked character: where it is in the atlas and where its box sits from the pen (y up).
    struct Glyph {
        AtlasCell cell;
        engine::Vec2 topLeft{0, 0};
        engine::Vec2 size{0, 0};
        float advance = 0;
    };

    /// Loads the font files found by findFontFile; null (with a log line) when the regular face is missing
    /// or broken. A missing bold face falls back to the regular one. With a cache, an atlas baked before
    /// from the same files by the same build is read instead, and a new one is kept there.
    static std::unique_ptr<FontAtlas> load(const BakedCache& cache = {});
    /// Bakes fonts from TrueType data; throws std::runtime_error when the regular data is not a font.
    FontAtlas(std::vector<uint8_t> regular, std::vector<uint8_t> bold);
    ~FontAtlas() override;

    /// The glyph of a character, or of '?' when the font has none.
    const Glyph& glyph(char32_t codepoint, bool bold) const;
    /// The regular face's metrics stand for both faces.
    float advance(char32_t codepoint, bool bold) const override { return glyph(codepoint, bold).advance; }
    float ascent() const override { return ascent_; }
    float descent() const override { return descent_; }
    float lineHeight() const override { return lineHeight_; }

    /// The atlas: its size and its distances (128 on a letter's edge), rows top first.
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Frees the pixels once they are on the GPU; the glyphs stay.
    void releasePixels() { std::vector<uint8_t>().swap(pixels_); }

private:
    struct Face;
    FontAtlas() = default;
    void bake(Face& face, std::unordered_map<char32_t, Glyph>& glyphs);
    /// The atlas as bytes, and back; restore is false for bytes that are not a whole atlas.
    std::vector<uint8_t> saved() const;
    bool restore(const std::vector<uint8_t>& bytes);

    std::unique_ptr<Face> regular_, bold_;
    std::unordered_map<char32_t, Glyph> regularGlyphs_, boldGlyphs_;
    float ascent_ = 0.8f, descent_ = 0.2f, lineHeight_ = 1.2f;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    // Shelf packing state while baking.
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

}  // namespace render
