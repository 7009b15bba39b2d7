#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl_api.h"

namespace render {

/// A 2D texture made from pixels in memory: RGBA (4 channels) or one channel, filtered bilinearly (the UI
/// draws near its atlases' own scale, and trilinear lookups are slow on a software rasteriser), or read texel
/// for texel from the nearest one (pictures drawn at their own size).
class Texture {
public:
    enum class Filter { Bilinear, Nearest };
    /// Uploads `pixels` (rows top first) of `channels` 8-bit channels each; no pixels leave it undefined. It
    /// is left bound to unit 0.
    Texture(int width, int height, int channels, const std::vector<uint8_t>& pixels,
            Filter filter = Filter::Bilinear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Binds the texture to a texture unit.
    void bind(int unit) const;
    /// Replaces the part from texel (x, y) on with `pixels` of the texture's channels, bound to unit 0 after.
    void update(int x, int y, int width, int height, const std::vector<uint8_t>& pixels);
    /// Copies this texture's first `width` x `height` texels into the same texels of `other` (bound to unit 0
    /// after), through a framebuffer of its own: the one bound for reading before is bound again.
    void copyInto(const Texture& other, int width, int height) const;

private:
    GLuint id_ = 0;
    GLenum format_ = 0;
};

}  // namespace render
