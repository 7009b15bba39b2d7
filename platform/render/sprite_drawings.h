#pragma once

#include <vector>

#include "platform/engine/sprites.h"
#include "platform/render/sprite_painter.h"

namespace render {

/// The pictures painted into the sprite atlas (icons and pictures; frames such as panels and buttons are
/// drawn by the UI shader at any size instead).
const std::vector<engine::SpriteName>& atlasSprites();

/// True for pictures that fill whatever rectangle they are given (pedals); the others keep their shape.
bool stretchesToFit(engine::SpriteName sprite);

/// Paints one picture; false when it is not one of atlasSprites().
bool paintSprite(engine::SpriteName sprite, SpritePainter& painter);

}  // namespace render
