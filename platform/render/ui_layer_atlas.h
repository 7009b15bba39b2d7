#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/texture.h"

namespace render {

/// One texture holding every widget layer, each in a rectangle of its own (so the frame's copies of them are
/// a single draw: on a software rasteriser each change of texture costs as much as copying a small widget).
/// Rectangles go in rows of shelves; a freed one is taken again by a layer that fits it, and the whole atlas
/// starts over once it holds none. The texture is made with the first layer and goes with the last.
class UiLayerAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;

    /// A free rectangle of at least `width` x `height` texels, or none where the atlas is full.
    std::optional<TexelRect> place(int width, int height);
    /// Gives back a rectangle `place` returned.
    void release(const TexelRect& slot);
    /// Writes `pixels` (RGBA, rows bottom first) of `width` x `height` at a slot's corner.
    void write(const TexelRect& slot, int width, int height, const std::vector<uint8_t>& pixels);
    const Texture* texture() const { return texture_.get(); }
    /// Rectangles in use.
    size_t slotCount() const { return used_; }

private:
    struct Shelf {
        int y, height, x;
    };
    std::vector<Shelf> shelves_;
    std::vector<TexelRect> freed_;
    size_t used_ = 0;
    std::unique_ptr<Texture> texture_;
};

}  // namespace render
