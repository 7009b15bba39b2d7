/*
 * Lays out widgets, finds the one under a pointer and passes presses on to its components.
 * Rectangles are derived on demand from the canvas size and the parent rectangles, with no cached
 * layout. drawOrder() lists the widgets back to front, and hitTest() searches the same list from
 * its end, so what is drawn last is hit first.
 */
#include "platform/engine/ui.h"

#include <algorithm>

#include "platform/engine/device.h"
#include "platform/engine/engine.h"

namespace engine {

Vec2 canvasSizeFor(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {kCanvasWidth, kCanvasHeight};
    float shape = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // A screen at least as wide as 16:9 keeps the height: 2520x1080 has shape 2.333, giving
    // 1680x720. A narrower one keeps the width.
    if (shape >= kCanvasWidth / kCanvasHeight) return {kCanvasHeight * shape, kCanvasHeight};
    return {kCanvasWidth, kCanvasWidth / shape};
}

Rect RectTransform::canvasRect() const {
    const Vec2 canvas = ui::canvasSize();
    Rect parent{0, 0, canvas.x, canvas.y};
    if (GameObject* up = gameObject().parent())
        if (auto* parentRect = up->getComponent<RectTransform>()) parent = parentRect->canvasRect();
    float minX = parent.x + parent.width * anchorMin.x, maxX = parent.x + parent.width * anchorMax.x;
    float minY = parent.y + parent.height * anchorMin.y, maxY = parent.y + parent.height * anchorMax.y;
    // Size adds to the anchors' span: equal anchors leave size alone as the width, while anchors 0
    // and 1 with size -20 give the parent's width less 20.
    float width = (maxX - minX) + size.x, height = (maxY - minY) + size.y;
    Vec2 anchorPoint{minX + (maxX - minX) * pivot.x, minY + (maxY - minY) * pivot.y};
    Vec2 pivotPoint = anchorPoint + position;
    return {pivotPoint.x - width * pivot.x, pivotPoint.y - height * pivot.y, width, height};
}

void Button::click() {
    if (!interactable) return;
    // A handler may destroy the button's scene; run a copy.
    auto handlers = onClick;
    for (auto& handler : handlers) handler();
}

void Slider::setValue(float value) {
    float clamped = std::clamp(value, minValue, maxValue);
    // Also ends the recursion when a handler sets the same value again.
    if (clamped == value_) return;
    value_ = clamped;
    auto handlers = onValueChanged;
    for (auto& handler : handlers) handler(value_);
}

void Slider::setValueWithoutNotify(float value) {
    value_ = std::clamp(value, minValue, maxValue);
}

namespace ui {

namespace {
template <class Event>
void notify(GameObject& object, Event event) {
    // Indexed, with the size read anew each step, because an event may add components and a range
    // loop's iterators might not survive that.
    for (size_t i = 0; i < object.components().size(); ++i) event(object.components()[i].get());
}

void collect(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    // An object without a rectangle is left out, yet its children are still visited.
    if (object.getComponent<RectTransform>()) out.push_back(&object);
    for (Transform* child : object.transform().children()) collect(child->gameObject(), out);
}

bool takesPointer(const GameObject& object) {
    if (object.getComponent<Button>() || object.getComponent<Slider>()) return true;
    const Image* image = object.getComponent<Image>();
    return image && image->raycastTarget;
}
}  // namespace

Vec2 canvasSize() {
    const Device& device = Engine::current().device();
    return canvasSizeFor(device.screenWidth(), device.screenHeight());
}

void pointerDown(GameObject& object) {
    notify(object, [](Component* c) { c->onPointerDown(); });
}

void pointerUp(GameObject& object) {
    notify(object, [](Component* c) { c->onPointerUp(); });
}

bool click(GameObject& object) {
    Button* button = object.getComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->interactable) return false;
    pointerDown(object);
    pointerUp(object);
    button->click();
    return true;
}

std::vector<GameObject*> drawOrder() {
    std::vector<Canvas*> canvases = Engine::current().findObjectsOfType<Canvas>();
    // Stable, so canvases with equal sortOrder keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<GameObject*> order;
    for (Canvas* canvas : canvases) collect(canvas->gameObject(), order);
    return order;
}

GameObject* hitTest(Vec2 canvasPoint) {
    std::vector<GameObject*> order = drawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* object = *it;
        if (!takesPointer(*object)) continue;
        // collect() lists only objects with a RectTransform, so this lookup finds one.
        if (object->getComponent<RectTransform>()->canvasRect().contains(canvasPoint)) return object;
    }
    return nullptr;
}

}  // namespace ui
}  // namespace engine
