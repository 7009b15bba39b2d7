/*
 * Checks decoding of image bytes into a texture, and that input which cannot be decoded leaves the
 * texture untouched. The images are made in memory by a helper, so no picture files are needed,
 * and the bad inputs are partly derived from its valid PNG. A last test covers a sprite's
 * rectangle and pivot.
 */
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/texture.h"

namespace {

// Builds a solid image with red 200 and the other channels zero, packed at three bytes a pixel,
// then encodes it: 40 x 20 gives 2400 raw bytes. Casting width first makes the product size_t
// arithmetic instead of int.
std::vector<std::uint8_t> encode(int width, int height, bool jpeg) {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 200;  // red
    std::vector<std::uint8_t> out;
    // The encoder may deliver its output in several pieces, so each is added at the end. The
    // lambda captures nothing because it must convert to a plain function pointer; the target
    // vector travels through the context argument.
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::uint8_t*>(data);
        auto* target = static_cast<std::vector<std::uint8_t>*>(context);
        target->insert(target->end(), bytes, bytes + size);
    };
    if (jpeg)
        stbi_write_jpg_to_func(append, &out, width, height, 3, rgb.data(), 90);
    else
        stbi_write_png_to_func(append, &out, width, height, 3, rgb.data(), width * 3);
    return out;
}

TEST(Texture, PngAndJpegDecodeIntoTheirSize) {
    for (bool jpeg : {false, true}) {
        auto texture = engine::Texture::create(1, 1);
        ASSERT_TRUE(texture->loadImage(encode(40, 20, jpeg))) << jpeg;
        EXPECT_EQ(texture->width(), 40);
        EXPECT_EQ(texture->height(), 20);
        // Pixels are stored as four bytes each although the source has three, and the added alpha
        // must be opaque.
        ASSERT_EQ(texture->pixels().size(), 40u * 20u * 4u);
        // JPEG is lossy, so the red value may drift a little from 200.
        EXPECT_NEAR(texture->pixels()[0], 200, 8);
        EXPECT_EQ(texture->pixels()[3], 255);
    }
}

TEST(Texture, WhatDoesNotDecodeLeavesTheTextureAsItWas) {
    std::vector<std::uint8_t> png = encode(8, 8, false);
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::string text = "<html>not a picture</html>";
    // A PNG header claiming 100000 x 100000 pixels: refused before the decoder allocates anything.
    std::vector<std::uint8_t> huge = png;
    // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23, high byte first:
    // 0x000186a0 is 100000.
    huge[16] = 0, huge[17] = 0x01, huge[18] = 0x86, huge[19] = 0xa0;
    huge[20] = 0, huge[21] = 0x01, huge[22] = 0x86, huge[23] = 0xa0;
    for (const auto& bytes : {std::vector<std::uint8_t>{}, truncated,
                              std::vector<std::uint8_t>(text.begin(), text.end()), huge}) {
        auto texture = engine::Texture::create(1, 1);
        unsigned before = texture->revision();
        EXPECT_FALSE(texture->loadImage(bytes));
        EXPECT_EQ(texture->width(), 1);
        EXPECT_EQ(texture->height(), 1);
        EXPECT_EQ(texture->revision(), before);
    }
}

TEST(Sprite, CoversTheGivenRectangleWithItsPivot) {
    auto texture = engine::Texture::create(64, 32);
    auto sprite = engine::Sprite::create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
    EXPECT_EQ(sprite->texture, texture);
    EXPECT_EQ(sprite->rect.width, 64);
    EXPECT_EQ(sprite->rect.height, 32);
    EXPECT_EQ(sprite->pivot.x, 0.5f);
}

}  // namespace
