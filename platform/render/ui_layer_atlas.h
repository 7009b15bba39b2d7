#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/offscreen_target.h"
#include "platform/render/texture.h"

namespace render {

/// One texture holding every widget layer, each in a rectangle of its own (so the frame's copies of them are
/// a single draw: on a software rasteriser each change of texture costs as much as copying a small widget).
/// Rectangles are packed on a skyline, each where its top ends lowest; a freed one is taken again by a layer
/// that fits it, and the whole atlas starts over once it holds none. The texture is made with the first
/// layer, only as tall as the layers need (in steps of `kRowStep` rows), grows with what it holds when a
/// layer needs more, up to `kHeight`, and goes with the last layer.
class UiLayerAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;
    static constexpr int kRowStep = 64;

    UiLayerAtlas() { startOver(); }
    /// A free rectangle of at least `width` x `height` texels, or none where the atlas is full. It may make
    /// the texture taller, which moves every layer's texture coordinates (see `height`).
    std::optional<TexelRect> place(int width, int height);
    /// Gives back a rectangle `place` returned.
    void release(const TexelRect& slot);
    /// Writes `pixels` (RGBA, rows bottom first) of `width` x `height` at a slot's corner.
    void write(const TexelRect& slot, int width, int height, const std::vector<uint8_t>& pixels);
    const Texture* texture() const { return texture_.get(); }
    /// Rows the texture has; 0 while it holds no layer.
    int height() const { return height_; }
    /// Rectangles in use.
    size_t slotCount() const { return used_; }

private:
    /// A stretch of the skyline: from `x` on, `width` texels wide, taken up to row `top`.
    struct Span {
        int x, width, top;
    };
    void startOver();
    /// Where a rectangle's top would end lowest on the skyline (leftmost of equals), or none.
    std::optional<TexelRect> lowest(int width, int height) const;
    /// Raises the skyline over a rectangle placed on it.
    void raise(const TexelRect& placed);
    /// Makes the texture at least `rows` tall, keeping what it holds.
    void reach(int rows);

    std::vector<Span> skyline_;
    std::vector<TexelRect> freed_;
    size_t used_ = 0;
    int height_ = 0;
    std::unique_ptr<Texture> texture_;
};

}  // namespace render
