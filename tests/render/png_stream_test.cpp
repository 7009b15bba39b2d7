/*
 * Writes pictures as PNG files, reads them back with stb_image and expects the same bytes. The
 * pictures are computed, so every run gets the same ones. A second test covers the failures: too
 * few rows, a path that cannot be opened, a width of zero and an empty picture.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/png_stream.h"
#include "platform/render/screenshot.h"
#include "tests/testkit/temp_dir.h"

namespace {

// Smooth ramps, flat runs and noise, so every row filter gets picked somewhere.
render::Picture testPicture(int width, int height) {
    render::Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture.rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
            // A simple random generator that relies on unsigned overflow wrapping round; the top
            // byte is used below because the high bits vary best.
            noise = noise * 1664525u + 1013904223u;
            p[0] = static_cast<uint8_t>(x * 7 + y);
            // The left half is flat and the right half noise; a picture one pixel wide has only
            // noise, since 1 / 2 is 0.
            p[1] = x < width / 2 ? uint8_t(200) : static_cast<uint8_t>(noise >> 24);
            // Runs from 0 in the top row to 255 in the bottom one. The max avoids dividing by zero
            // when there is a single row.
            p[2] = static_cast<uint8_t>(y * 255 / std::max(height - 1, 1));
        }
    return picture;
}

std::vector<uint8_t> load(const std::string& path, int& width, int& height) {
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, so the buffer has three bytes per pixel.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    // An empty result never equals a test picture, so an unreadable file fails the comparison.
    if (!pixels) return {};
    std::vector<uint8_t> rgb(pixels, pixels + static_cast<size_t>(width) * height * 3);
    stbi_image_free(pixels);
    return rgb;
}

TEST(PngStream, APictureComesBackExactlyAsItWasWritten) {
    testkit::TempDir dir;
    struct Case {
        int width, height;
    } cases[] = {{1, 1}, {5, 3}, {17, 33}, {300, 2}, {640, 360}};
    for (const Case& c : cases) {
        const render::Picture picture = testPicture(c.width, c.height);
        const std::string path = (dir / ("p" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png")).string();
        ASSERT_TRUE(render::writePng(picture, path)) << c.width << "x" << c.height;
        int w = 0, h = 0;
        // The call to load also fills in w and h, so it has to come before the two size checks.
        EXPECT_EQ(load(path, w, h), picture.rgb) << c.width << "x" << c.height;
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

TEST(PngStream, FailsWhenRowsAreMissingOrTheFileCannotBeMade) {
    testkit::TempDir dir;
    const render::Picture picture = testPicture(8, 4);
    render::PngStream short_((dir / "short.png").string(), 8, 4);
    // Adds three of the four promised rows, 24 bytes each, starting at offsets 0, 24 and 48.
    for (int row = 0; row < 3; ++row) short_.addRow(picture.rgb.data() + row * 8 * 3);
    EXPECT_FALSE(short_.finish()) << "a picture with a row missing is not reported written";
    // The folder "missing" was never made, and the stream does not create it.
    EXPECT_FALSE(render::PngStream((dir / "missing" / "x.png").string(), 8, 4).ok());
    EXPECT_FALSE(render::PngStream((dir / "empty.png").string(), 0, 4).ok());
    EXPECT_FALSE(render::writePng(render::Picture{}, (dir / "none.png").string()));
}

}  // namespace
