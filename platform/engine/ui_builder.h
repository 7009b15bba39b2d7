#pragma once

#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/ui.h"

namespace engine::ui {

/// Where a widget sits: anchor point of the parent (0..1 each), offset from it and size, in canvas pixels.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 100};
};
/// Fills the whole parent, inset by `margin` pixels.
RectTransform* stretch(GameObject* object, float margin = 0.0f);

/// A canvas root for one screen's widgets.
GameObject* canvas(std::string name, int sortOrder = 0);
/// An empty widget (a group or a panel root).
GameObject* widget(std::string name, GameObject* parent, Place place);
/// A widget with a picture.
Image* image(std::string name, GameObject* parent, Place place, SpriteName sprite,
             Color color = colors::white);
/// A text widget.
Text* text(std::string name, GameObject* parent, Place place, std::string content, float fontSize = 28.0f,
           Color color = colors::white, TextAlign align = TextAlign::Center);
/// A button with a picture and an optional caption (a child named "Text"); `onClick` may be empty.
Button* button(std::string name, GameObject* parent, Place place, SpriteName sprite, std::string caption = {},
               std::function<void()> onClick = {}, Color color = colors::white);
/// A horizontal slider.
Slider* slider(std::string name, GameObject* parent, Place place, float value);

}  // namespace engine::ui
