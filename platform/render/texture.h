#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl_api.h"

namespace render {

/// A 2D texture made from pixels in memory: RGBA (4 channels) or one channel, filtered bilinearly (the UI
/// draws near its atlases' own scale, and trilinear lookups are slow on a software rasteriser).
class Texture {
public:
    Texture(int width, int height, int channels, const std::vector<uint8_t>& pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void bind(int unit) const;

private:
    GLuint id_ = 0;
};

}  // namespace render
