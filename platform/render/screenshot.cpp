#include "platform/render/screenshot.h"

#include <stb_image_write.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/render/gl_api.h"

namespace render {

Picture readFramebuffer(int width, int height) {
    Picture picture{width, height, {}};
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA is the one read format every GL and GL ES context must accept.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    picture.rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = rgba.data() + static_cast<size_t>(height - 1 - row) * width * 4;
        uint8_t* dst = picture.rgb.data() + static_cast<size_t>(row) * width * 3;
        for (int col = 0; col < width; ++col) std::copy_n(src + col * 4, 3, dst + col * 3);
    }
    return picture;
}

bool writePng(const Picture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0 ||
        !stbi_write_png(path.c_str(), picture.width, picture.height, 3, picture.rgb.data(),
                        picture.width * 3)) {
        engine::log("Screenshot could not be written to " + path);
        return false;
    }
    engine::log("Screenshot written to " + path);
    return true;
}

}  // namespace render
