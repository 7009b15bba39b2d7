/*
 * Builds widget trees in code. canvas() makes a root and widget() a placed child; image(), text(),
 * button() and slider() start from such a child, add their components and return the main one.
 * Sizes and offsets end up in the RectTransform, from which canvasRect() later works out the
 * rectangle.
 */
#include "platform/engine/ui_builder.h"

namespace engine::ui {

namespace {
RectTransform* place(GameObject* object, Place where) {
    auto* rect = object->addComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = where.anchor;
    // Pivot equals anchor, so the matching corners line up: anchor {1, 1} with offset {-10, -10}
    // keeps the widget's top right corner 10 pixels inside the parent's.
    rect->pivot = where.anchor;
    rect->position = where.offset;
    rect->size = where.size;
    return rect;
}
}  // namespace

RectTransform* stretch(GameObject* object, float margin) {
    auto* rect = object->getComponent<RectTransform>();
    if (!rect) rect = object->addComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->position = {0, 0};
    // The anchors already span the parent, so size only takes away: margin 10 in a 1280 wide
    // parent leaves 1260, centred.
    rect->size = {-2 * margin, -2 * margin};
    return rect;
}

GameObject* canvas(std::string name, int sortOrder) {
    GameObject* object = GameObject::create(std::move(name));
    object->addComponent<Canvas>()->sortOrder = sortOrder;
    stretch(object);
    return object;
}

GameObject* widget(std::string name, GameObject* parent, Place where) {
    GameObject* object = GameObject::create(std::move(name), parent);
    place(object, where);
    return object;
}

Image* image(std::string name, GameObject* parent, Place where, SpriteName sprite, Color color) {
    auto* picture = widget(std::move(name), parent, where)->addComponent<Image>();
    picture->sprite = sprite;
    picture->color = color;
    return picture;
}

Text* text(std::string name, GameObject* parent, Place where, std::string content, float fontSize,
           Color color, TextAlign align) {
    auto* label = widget(std::move(name), parent, where)->addComponent<Text>();
    label->text = std::move(content);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    return label;
}

Button* button(std::string name, GameObject* parent, Place where, SpriteName sprite, std::string caption,
               std::function<void()> onClick, Color color) {
    Image* picture = image(std::move(name), parent, where, sprite, color);
    GameObject* object = &picture->gameObject();
    auto* pressable = object->addComponent<Button>();
    // An empty std::function would throw when called, so it is not added.
    if (onClick) pressable->addListener(std::move(onClick));
    if (!caption.empty()) {
        Text* label = text("Text", object, {}, std::move(caption), where.size.y * 0.4f);
        // Replaces the default 100x100 place that text() was given; stretch() reuses that
        // rectangle.
        stretch(&label->gameObject());
    }
    return pressable;
}

Slider* slider(std::string name, GameObject* parent, Place where, float value) {
    GameObject* object = widget(std::move(name), parent, where);
    object->addComponent<Image>()->sprite = SpriteName::Bar;
    auto* control = object->addComponent<Slider>();
    // Clamped to the slider's default range, so 3 is stored as 1.
    control->setValueWithoutNotify(value);
    return control;
}

}  // namespace engine::ui
