#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/ui.h"

namespace engine {

/// Decoded RGBA pixels, 8 bits a channel, rows from the top.
struct PixelPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// An RGBA picture in memory, 8 bits a channel, rows from the top.
class Texture {
public:
    /// A texture of the given size, opaque white.
    static std::shared_ptr<Texture> create(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    /// Changes with every new content, so a renderer knows when to upload again.
    unsigned revision() const { return revision_; }

    /// Decodes a PNG or JPEG file's bytes into this texture, which takes the picture's size. A file that does
    /// not decode, or is larger than kMaxSide on a side, leaves the texture as it was and returns false.
    bool loadImage(std::span<const std::uint8_t> encoded);
    /// Decodes a PNG or JPEG file's bytes under the same rules; safe on any thread.
    static std::optional<PixelPicture> decode(std::span<const std::uint8_t> encoded);
    /// Takes decoded pixels as the new content.
    void setPixels(PixelPicture picture);

    static constexpr int kMaxSide = 4096;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
    unsigned revision_ = 0;
};

/// A part of a texture to draw, with the point inside it that stands for its position.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};

    /// A sprite of `rect` (texture pixels) with `pivot` in 0..1 of the rectangle.
    static std::shared_ptr<const Sprite> create(std::shared_ptr<const Texture> texture, Rect rect,
                                                Vec2 pivot);
};

}  // namespace engine
