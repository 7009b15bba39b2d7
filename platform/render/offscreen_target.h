#pragma once

#include "platform/render/gl_api.h"

namespace render {

/// A framebuffer the 3D view draws into when it is scaled or multisampled; its picture ends in a texture.
class OffscreenTarget {
public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    /// Makes the buffers for a size and sample count, keeping them when nothing changed.
    void ensure(int width, int height, int samples);
    /// Binds the framebuffer to draw into, with its viewport.
    void bindForDrawing() const;
    /// Brings a multisampled picture down into the texture.
    void resolve() const;
    /// The finished picture, and its size in pixels.
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    int width_ = 0, height_ = 0, samples_ = 0;
    GLuint texture_ = 0, textureFramebuffer_ = 0, textureDepth_ = 0;
    GLuint multisampleFramebuffer_ = 0, multisampleColor_ = 0, multisampleDepth_ = 0;
};

/// A rectangle of texels from (x0, y0) up to, not including, (x1, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

/// The sun's depth map, compared in hardware (linear filtering gives soft 2x2 edges for the price of one
/// lookup).
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Makes the map `size` texels square (1 when shadows are off, so the sampler always has a texture),
    /// filtered linearly for soft edges or to the nearest texel for hard ones.
    void ensure(int size, bool soft);
    /// Binds the map to draw depth into, with its viewport.
    void bindForDrawing() const;
    /// Copies the texels `area` of another map into this one, from (x, y) on.
    void copyFrom(const ShadowMap& other, TexelRect area, int x, int y) const;
    /// The depth texture and its side in texels.
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    void allocate(int size);
    int size_ = 0;
    bool soft_ = false;
    GLuint texture_ = 0, framebuffer_ = 0;
};

}  // namespace render
