/*
 * Follows each pointer from press to release, remembering in held_ the widget it went down on.
 * That widget keeps receiving the pointer even when it slides off, and the engine's touch input is
 * told of the same press, moves and release.
 */
#include "platform/render/pointer_router.h"

#include "platform/engine/ui.h"

namespace render {

void PointerRouter::down(int pointer, engine::Vec2 canvasPoint) {
    input_.touchBegin(pointer, canvasPoint);
    engine::GameObject* widget = engine::ui::hitTest(canvasPoint);
    // A press on nothing is stored too, so its moves and release still reach the input.
    held_[pointer] = widget;
    if (!widget) return;
    engine::ui::pointerDown(*widget);
    dragSlider(*widget, canvasPoint);
}

void PointerRouter::move(int pointer, engine::Vec2 canvasPoint) {
    auto it = held_.find(pointer);
    if (it == held_.end()) return;
    input_.touchMove(pointer, canvasPoint);
    if (engine::GameObject* widget = it->second.get()) dragSlider(*widget, canvasPoint);
}

void PointerRouter::up(int pointer, engine::Vec2 canvasPoint) {
    auto it = held_.find(pointer);
    if (it == held_.end()) return;
    engine::Ref<engine::GameObject> pressed = it->second;
    // Erased before the widget is told, so a click handler that calls cancelAll() does not release
    // this pointer twice.
    held_.erase(it);
    input_.touchEnd(pointer);
    engine::GameObject* widget = pressed.get();
    if (!widget) return;
    engine::ui::pointerUp(*widget);
    auto* button = widget->getComponent<engine::Button>();
    if (button && button->isActiveAndEnabled() && engine::ui::hitTest(canvasPoint) == widget) button->click();
}

void PointerRouter::cancelAll() {
    // The loop runs over a local map, which calls back into the router cannot change.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [pointer, widget] : held) {
        input_.touchEnd(pointer);
        if (engine::GameObject* object = widget.get()) engine::ui::pointerUp(*object);
    }
}

void PointerRouter::dragSlider(engine::GameObject& widget, engine::Vec2 canvasPoint) {
    auto* slider = widget.getComponent<engine::Slider>();
    auto* rect = widget.getComponent<engine::RectTransform>();
    if (!slider || !slider->isActiveAndEnabled() || !rect) return;
    engine::Rect area = rect->canvasRect();
    // With the area at x = 100 and 200 wide, a pointer at 150 gives 0.25; a zero width gives the
    // minimum.
    float t = area.width > 0 ? engine::clamp01((canvasPoint.x - area.x) / area.width) : 0.0f;
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

}  // namespace render
