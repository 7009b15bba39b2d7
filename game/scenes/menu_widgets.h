#pragma once

#include <functional>
#include <string>

#include "platform/engine/tween_animation.h"
#include "platform/engine/ui_builder.h"

namespace game::menu_ui {

using engine::ui::Place;

/// The menu's colours.
namespace palette {
inline constexpr engine::Color page{0.06f, 0.09f, 0.16f, 0.72f};
inline constexpr engine::Color dialog{0.10f, 0.14f, 0.24f, 1.0f};
inline constexpr engine::Color backdrop{0, 0, 0, 0.55f};
inline constexpr engine::Color action{0.16f, 0.55f, 0.95f, 1.0f};
inline constexpr engine::Color confirm{0.20f, 0.72f, 0.35f, 1.0f};
inline constexpr engine::Color warning{0.90f, 0.30f, 0.25f, 1.0f};
inline constexpr engine::Color gold{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr engine::Color dim{0.55f, 0.60f, 0.70f, 1.0f};
}  // namespace palette

/// A place from an anchor, an offset and a size.
Place at(float anchorX, float anchorY, float offsetX, float offsetY, float width, float height);
/// A page over the whole screen with a translucent background, hidden unless `shown`.
engine::GameObject* page(std::string name, engine::GameObject* parent, bool shown);
/// A centred dialog panel of the given size, hidden; while it shows, a backdrop ("NAMEBackdrop") dims the
/// screen behind it and takes the clicks meant for what it covers.
engine::GameObject* dialog(std::string name, engine::GameObject* parent, float width, float height);
/// The largest caption size of an action button.
inline constexpr float kLargestCaption = 40.0f;
/// A button with a caption that runs `onClick`.
engine::Button* action(std::string name, engine::GameObject* parent, Place place, std::string caption,
                       std::function<void()> onClick, engine::Color color = palette::action);
/// The caption text of a button, or null.
engine::Text* captionOf(engine::Button& button);
/// A round icon button that runs `onClick`.
engine::Button* icon(std::string name, engine::GameObject* parent, Place place, engine::SpriteName sprite,
                     std::function<void()> onClick);
/// A heading text.
engine::Text* title(std::string name, engine::GameObject* parent, Place place, std::string content);
/// The cash balance: its caption, a coin icon and the balance text beside it; returns the text.
engine::Text* coinCounter(std::string name, engine::GameObject* parent, Place place);
/// The slide-in animation of a panel: from `distance` pixels below into its place.
engine::TweenAnimation* slideIn(engine::GameObject* panel, float distance = 120.0f);
/// A pop animation of a widget: from small to full size.
engine::TweenAnimation* popIn(engine::GameObject* widget);
/// A pulse that keeps running from the widget's first appearance (attention marks, spinners).
engine::TweenAnimation* pulse(engine::GameObject* widget);

}  // namespace game::menu_ui
