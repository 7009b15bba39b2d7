#pragma once

#include <memory>
#include <string>

#include "platform/engine/texture.h"
#include "platform/web/web_request.h"

namespace game {

/// The 1x1 texture a picture request keeps when nothing decoded.
bool isPlaceholder(const engine::Texture& texture);
/// The whole texture of a picture request as a sprite, pivot at its centre.
std::shared_ptr<const engine::Sprite> wholePicture(const web::WebRequest& request);
/// Why a finished picture request brought no picture (its error text, or "it is not a picture" when what
/// came did not decode); empty when a picture arrived.
std::string pictureProblem(const web::WebRequest& request);

}  // namespace game
