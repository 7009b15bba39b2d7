#pragma once

#include <cstdint>

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/sprites.h"
#include "platform/render/baked_cache.h"

namespace render {

/// Texture coordinates of one picture in an atlas (0..1, v down the rows).
struct AtlasCell {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// Every picture drawn in code, painted into one RGBA image of square cells: once per build when a cache
/// keeps the image between runs, else at every start.
class SpriteAtlas {
public:
    static constexpr int kCellSize = 128;

    explicit SpriteAtlas(const BakedCache& cache = {});
    /// The cell of a picture, or null when the sprite is not an atlas picture.
    const AtlasCell* find(engine::SpriteName sprite) const;
    int width() const { return width_; }
    int height() const { return height_; }
    /// Premultiplied RGBA, top row first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Frees the pixels once they are on the GPU; the cells stay.
    void releasePixels() { std::vector<uint8_t>().swap(pixels_); }

private:
    void paint(const std::vector<engine::SpriteName>& sprites);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    std::array<std::optional<AtlasCell>, engine::kSpriteNames.size()> cells_;
};

}  // namespace render
