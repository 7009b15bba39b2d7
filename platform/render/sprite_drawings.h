#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite_painter.h"

namespace render {

/// Names of the pictures painted into the sprite atlas (icons and pictures; frames such as panels and
/// buttons are drawn by the UI shader at any size instead).
const std::vector<std::string_view>& atlasSpriteNames();

/// True for pictures that fill whatever rectangle they are given (pedals); the others keep their shape.
bool stretchesToFit(std::string_view name);

/// Paints one named picture; false when the name is not one of atlasSpriteNames().
bool paintSprite(std::string_view name, SpritePainter& painter);

}  // namespace render
