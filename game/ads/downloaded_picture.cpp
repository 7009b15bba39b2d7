/*
 * Turns a finished picture request into a sprite or into the reason why there is none.
 */
#include "game/ads/downloaded_picture.h"

namespace game {

bool isPlaceholder(const engine::Texture& texture) {
    // Both sides must be at most 1: a 2x1 texture still counts as a picture.
    return texture.width() <= 1 && texture.height() <= 1;
}

std::shared_ptr<const engine::Sprite> wholePicture(const web::WebRequest& request) {
    const std::shared_ptr<engine::Texture>& texture = request.texture();
    return engine::Sprite::create(
        texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
        {0.5f, 0.5f});
}

std::string pictureProblem(const web::WebRequest& request) {
    // Checked first, so the texture is examined only after a successful request.
    if (request.result() != web::Result::Success) return request.error();
    return isPlaceholder(*request.texture()) ? "it is not a picture" : "";
}

}  // namespace game
