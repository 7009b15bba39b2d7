#include "platform/render/screenshot.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/render/gl_api.h"
#include "platform/render/png_stream.h"

namespace render {
namespace {

// Rows read back from the framebuffer at a time when a picture goes straight to a file.
constexpr int kBandRows = 16;

// Reads framebuffer rows [top, top + rows) counted from the top into `rgb`, top row first; `rgba` is room
// for them as GL gives them (bottom row first, four bytes a pixel).
void readRows(int width, int height, int top, int rows, std::vector<uint8_t>& rgba, uint8_t* rgb) {
    rgba.resize(static_cast<size_t>(width) * rows * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA is the one read format every GL and GL ES context must accept.
    glReadPixels(0, height - top - rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int row = 0; row < rows; ++row) {
        const uint8_t* src = rgba.data() + static_cast<size_t>(rows - 1 - row) * width * 4;
        uint8_t* dst = rgb + static_cast<size_t>(row) * width * 3;
        for (int col = 0; col < width; ++col) std::copy_n(src + col * 4, 3, dst + col * 3);
    }
}

bool report(bool written, const std::string& path) {
    engine::log(written ? "Screenshot written to " + path : "Screenshot could not be written to " + path);
    return written;
}

}  // namespace

Picture readFramebuffer(int width, int height) {
    Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
    std::vector<uint8_t> rgba;
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        readRows(width, height, top, rows, rgba, picture.rgb.data() + static_cast<size_t>(top) * width * 3);
    }
    return picture;
}

bool writePng(const Picture& picture, const std::string& path) {
    PngStream png(path, picture.width, picture.height);
    for (int row = 0; row < picture.height && png.ok(); ++row)
        png.addRow(picture.rgb.data() + static_cast<size_t>(row) * picture.width * 3);
    return report(png.finish(), path);
}

bool writeFramebufferPng(int width, int height, const std::string& path) {
    PngStream png(path, width, height);
    std::vector<uint8_t> rgba, band(static_cast<size_t>(std::max(width, 0)) * kBandRows * 3);
    for (int top = 0; top < height && png.ok(); top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        readRows(width, height, top, rows, rgba, band.data());
        for (int row = 0; row < rows; ++row) png.addRow(band.data() + static_cast<size_t>(row) * width * 3);
    }
    return report(png.finish(), path);
}

}  // namespace render
