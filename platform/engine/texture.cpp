/*
 * Holds RGBA pictures in memory and fills them from encoded image files through stb_image.
 * Decoding produces a separate picture that touches no texture, and setPixels then swaps it in and
 * raises the revision.
 */
#include "platform/engine/texture.h"

#include <stb_image.h>

#include <climits>

namespace engine {

std::shared_ptr<Texture> Texture::create(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    texture->pixels_.assign(static_cast<size_t>(width) * height * 4, 0xff);
    return texture;
}

bool Texture::loadImage(std::span<const std::uint8_t> encoded) {
    auto picture = decode(encoded);
    if (!picture) return false;
    setPixels(std::move(*picture));
    return true;
}

std::optional<PixelPicture> Texture::decode(std::span<const std::uint8_t> encoded) {
    // stb_image takes the length as an int.
    if (encoded.empty() || encoded.size() > INT_MAX) return std::nullopt;
    int size = static_cast<int>(encoded.size());
    int width = 0, height = 0, channels = 0;
    // The header is read first so a hostile file cannot make the decoder allocate a huge picture.
    if (!stbi_info_from_memory(encoded.data(), size, &width, &height, &channels)) return std::nullopt;
    // At the limit, a picture takes 4096 * 4096 * 4 bytes, or 64 MiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    // The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
    // count.
    stbi_uc* decoded = stbi_load_from_memory(encoded.data(), size, &width, &height, &channels, 4);
    if (!decoded) return std::nullopt;
    PixelPicture picture{width, height, {decoded, decoded + static_cast<size_t>(width) * height * 4}};
    // The pixels were copied into the vector above, so stb_image's buffer can go.
    stbi_image_free(decoded);
    return picture;
}

void Texture::setPixels(PixelPicture picture) {
    width_ = picture.width;
    height_ = picture.height;
    pixels_ = std::move(picture.pixels);
    ++revision_;
}

std::shared_ptr<const Sprite> Sprite::create(std::shared_ptr<const Texture> texture, Rect rect, Vec2 pivot) {
    return std::make_shared<const Sprite>(Sprite{std::move(texture), rect, pivot});
}

}  // namespace engine
