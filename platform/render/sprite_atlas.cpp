/*
 * Packs the code-drawn pictures into one RGBA image, eight cells to a row, and works out where
 * each lies. The constructor takes the pixels from the cache when it can and otherwise paints and
 * stores them; the cell coordinates are computed afresh either way. paint and the constructor
 * place cells by the same index arithmetic, which has to stay in step.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>

#include "platform/render/sprite_drawings.h"

namespace render {
namespace {
constexpr int kColumns = 8;
constexpr const char* kCacheName = "sprites.atlas";
}  // namespace

SpriteAtlas::SpriteAtlas(const BakedCache& cache) {
    const auto& sprites = atlasSprites();
    // Rounds up, so a part-filled last row still gets its space: 38 pictures need (38 + 7) / 8 = 5
    // rows.
    const int rows = static_cast<int>((sprites.size() + kColumns - 1) / kColumns);
    width_ = kColumns * kCellSize;
    height_ = std::max(rows, 1) * kCellSize;
    const size_t size = static_cast<size_t>(width_ * height_ * 4);
    // The pictures are drawn by this build's code and nothing else.
    const uint64_t key = buildIdentity();
    std::optional<std::vector<uint8_t>> kept = cache.read(kCacheName, key);
    // An entry of another size would not match the cell layout, so the image is painted again.
    if (kept && kept->size() == size) {
        pixels_ = std::move(*kept);
    } else {
        paint(sprites);
        cache.write(kCacheName, key, pixels_);
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const int x0 = static_cast<int>(i % kColumns) * kCellSize,
                  y0 = static_cast<int>(i / kColumns) * kCellSize;
        // Half a texel in, so filtering never reaches the neighbouring cell.
        cells_[static_cast<size_t>(sprites[i])] =
            AtlasCell{(x0 + 0.5f) / width_, (y0 + 0.5f) / height_, (x0 + kCellSize - 0.5f) / width_,
                      (y0 + kCellSize - 0.5f) / height_};
    }
}

void SpriteAtlas::paint(const std::vector<engine::SpriteName>& sprites) {
    // Cleared to 0, so unused cells stay fully transparent.
    pixels_.assign(static_cast<size_t>(width_ * height_ * 4), 0);
    for (size_t i = 0; i < sprites.size(); ++i) {
        SpritePainter painter(kCellSize);
        paintSprite(sprites[i], painter);
        std::vector<uint8_t> cell = painter.pixels();
        const int x0 = static_cast<int>(i % kColumns) * kCellSize,
                  y0 = static_cast<int>(i / kColumns) * kCellSize;
        for (int row = 0; row < kCellSize; ++row)
            std::copy_n(cell.begin() + row * kCellSize * 4, kCellSize * 4,
                        pixels_.begin() + ((y0 + row) * width_ + x0) * 4);
    }
}

const AtlasCell* SpriteAtlas::find(engine::SpriteName sprite) const {
    // The enum value is the index into cells_, and an empty slot marks a sprite without a picture
    // here.
    const auto index = static_cast<size_t>(sprite);
    return index < cells_.size() && cells_[index] ? &*cells_[index] : nullptr;
}

}  // namespace render
