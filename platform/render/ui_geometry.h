#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/ui.h"

namespace render {

/// A widget's rectangle as drawn: its canvas rectangle scaled by its own and its parents' transform scale
/// about each one's pivot (tweens open panels by scale). Hit-testing keeps the unscaled rectangle.
engine::Rect drawnRect(const engine::GameObject& widget);

/// The largest square centred in a rectangle (icons keep their shape).
engine::Rect fitSquare(const engine::Rect& rect);

/// A rectangle shrunk (or grown) about its centre by a factor.
engine::Rect scaledAboutCenter(const engine::Rect& rect, float factor);

}  // namespace render
