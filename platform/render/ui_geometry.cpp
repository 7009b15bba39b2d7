/*
 * Rectangle arithmetic for drawing widgets: applying transform scales up the parent chain, and
 * fitting or scaling a rectangle about its centre. The functions keep no state and return new
 * rectangles, leaving widgets as they are.
 */
#include "platform/render/ui_geometry.h"

#include <algorithm>

namespace render {

engine::Rect drawnRect(const engine::GameObject& widget) {
    // The widget must have a RectTransform, as the pointer is used unchecked; an ancestor without
    // one ends the walk below.
    engine::Rect rect = widget.getComponent<engine::RectTransform>()->canvasRect();
    for (const engine::GameObject* node = &widget; node; node = node->parent()) {
        const auto* nodeRect = node->getComponent<engine::RectTransform>();
        if (!nodeRect) break;
        engine::Vec3 scale = node->transform().localScale();
        if (scale.x == 1.0f && scale.y == 1.0f) continue;
        engine::Rect around = nodeRect->canvasRect();
        engine::Vec2 pivot{around.x + around.width * nodeRect->pivot.x,
                           around.y + around.height * nodeRect->pivot.y};
        // Works from the widget outwards, each step scaling the result so far about that node's
        // unscaled pivot point. With the pivot at x = 200 and scale 0.5, a rect at x = 100 and 50
        // wide moves to 150 and becomes 25 wide.
        rect = {pivot.x + (rect.x - pivot.x) * scale.x, pivot.y + (rect.y - pivot.y) * scale.y,
                rect.width * scale.x, rect.height * scale.y};
    }
    // A negative scale mirrors the rect and leaves its size negative; moving the origin to the
    // other edge covers the same area with a positive size.
    if (rect.width < 0) rect = {rect.x + rect.width, rect.y, -rect.width, rect.height};
    if (rect.height < 0) rect = {rect.x, rect.y + rect.height, rect.width, -rect.height};
    return rect;
}

engine::Rect fitSquare(const engine::Rect& rect) {
    float side = std::min(rect.width, rect.height);
    return {rect.x + (rect.width - side) / 2, rect.y + (rect.height - side) / 2, side, side};
}

engine::Rect scaledAboutCenter(const engine::Rect& rect, float factor) {
    engine::Vec2 c = rect.center();
    return {c.x - rect.width * factor / 2, c.y - rect.height * factor / 2, rect.width * factor,
            rect.height * factor};
}

}  // namespace render
