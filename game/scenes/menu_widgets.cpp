/*
 * Wraps the engine's UI builder in the menu's own look: pages, dialogs, buttons, headings, the
 * coin counter and the tweens that move them. The widget builders attach what they make to the
 * given parent and return a plain pointer, which callers store or adjust further. The three
 * animation functions share one helper and differ in kind, end values and looping.
 */
#include "game/scenes/menu_widgets.h"

#include <algorithm>

#include "game/scenes/dialog_backdrop.h"
#include "platform/engine/sprites.h"

namespace game::menu_ui {

namespace ui = engine::ui;

// The braces follow Place's order of anchor, offset and size, so a change to that order has to be
// matched here.
Place at(float anchorX, float anchorY, float offsetX, float offsetY, float width, float height) {
    return {{anchorX, anchorY}, {offsetX, offsetY}, {width, height}};
}

// The background image's own object is the page, so asking the page for its Image component gives
// the background.
engine::GameObject* page(std::string name, engine::GameObject* parent, bool shown) {
    engine::Image* background =
        ui::image(std::move(name), parent, {}, engine::SpriteName::Panel, palette::page);
    ui::stretch(&background->gameObject());
    background->gameObject().setActive(shown);
    return &background->gameObject();
}

engine::GameObject* dialog(std::string name, engine::GameObject* parent, float width, float height) {
    // Made first, so that it draws under the dialog.
    engine::Image* backdrop =
        ui::image(name + "Backdrop", parent, {}, engine::SpriteName::Panel, palette::backdrop);
    ui::stretch(&backdrop->gameObject());
    backdrop->gameObject().setActive(false);
    // The name is moved only now, after the backdrop has built its own name from it.
    engine::Image* panel = ui::image(std::move(name), parent, at(0.5f, 0.5f, 0, 0, width, height),
                                     engine::SpriteName::Panel, palette::dialog);
    // The backdrop is a sibling of the panel, not a child, so this component has to tie the two
    // together. Callers switch only the panel.
    panel->gameObject().addComponent<DialogBackdrop>()->backdrop = &backdrop->gameObject();
    panel->gameObject().setActive(false);
    return &panel->gameObject();
}

// The cap is applied after ui::button has set the caption's size: a size of 60 comes down to 40,
// while 24 stays as it is.
engine::Button* action(std::string name, engine::GameObject* parent, Place place, std::string caption,
                       std::function<void()> onClick, engine::Color color) {
    engine::Button* button = ui::button(std::move(name), parent, place, engine::SpriteName::Button,
                                        std::move(caption), std::move(onClick), color);
    // Tall buttons keep a caption of reading size rather than one that fills them.
    if (engine::Text* text = captionOf(*button)) text->fontSize = std::min(text->fontSize, kLargestCaption);
    return button;
}

// Relies on the label being a child named "Text"; a button without one gives null, so callers must
// check.
engine::Text* captionOf(engine::Button& button) {
    engine::GameObject* label = button.gameObject().findChild("Text");
    return label ? label->getComponent<engine::Text>() : nullptr;
}

engine::Button* icon(std::string name, engine::GameObject* parent, Place place, engine::SpriteName sprite,
                     std::function<void()> onClick) {
    // The empty braces are the caption: the sprite alone marks the button.
    return ui::button(std::move(name), parent, place, sprite, {}, std::move(onClick));
}

engine::Text* title(std::string name, engine::GameObject* parent, Place place, std::string content) {
    // The font size is 70 percent of the place's height, so a place 56 high gives 39.2.
    engine::Text* text = ui::text(std::move(name), parent, place, std::move(content), place.size.y * 0.7f);
    text->bold = true;
    return text;
}

engine::Text* coinCounter(std::string name, engine::GameObject* parent, Place place) {
    // The box takes a suffix because the plain name goes to the balance text, the widget that is
    // returned.
    engine::GameObject* group = ui::widget(name + "Box", parent, place);
    // The counter names its balance: the cash ("Tcoins") that levels pay and the garage spends.
    ui::text(name + "Caption", group, at(0, 0.5f, -130, 0, 120, place.size.y), "CASH $", 18,
             engine::colors::white, engine::TextAlign::Right)
        ->bold = true;
    ui::image(name + "Icon", group, at(0, 0.5f, 0, 0, place.size.y, place.size.y), engine::SpriteName::Coin);
    // The icon is a square as wide as the place is high, and the text gets the rest less a gap of
    // 8: in a place of 220 by 48 that leaves 164.
    engine::Text* text =
        ui::text(std::move(name), group, at(1, 0.5f, 0, 0, place.size.x - place.size.y - 8, place.size.y),
                 "0", place.size.y * 0.7f, palette::gold, engine::TextAlign::Left);
    text->bold = true;
    return text;
}

namespace {
// Leaves loop and playOnStart alone, so slideIn and popIn keep the defaults while pulse sets both
// afterwards.
engine::TweenAnimation* tween(engine::GameObject* object, engine::TweenKind kind, engine::Vec3 from,
                              engine::Vec3 to, float duration) {
    auto* anim = object->addComponent<engine::TweenAnimation>();
    anim->kind = kind;
    anim->from = from;
    anim->to = to;
    anim->duration = duration;
    return anim;
}
}  // namespace

// Takes the panel's present position as its resting place, or the origin if it has no
// RectTransform. Resting at y 0 with a distance of 60, it moves from -60 to 0.
engine::TweenAnimation* slideIn(engine::GameObject* panel, float distance) {
    auto* rect = panel->getComponent<engine::RectTransform>();
    const engine::Vec2 rest = rect ? rect->position : engine::Vec2{0, 0};
    return tween(panel, engine::TweenKind::Position, {rest.x, rest.y - distance, 0}, {rest.x, rest.y, 0},
                 0.25f);
}

engine::TweenAnimation* popIn(engine::GameObject* widget) {
    return tween(widget, engine::TweenKind::Scale, {0.6f, 0.6f, 1}, {1, 1, 1}, 0.2f);
}

engine::TweenAnimation* pulse(engine::GameObject* widget) {
    // The ends lie 6 percent either side of full size, so the widget swings about the size it was
    // built with; there and back takes 1.2 seconds.
    auto* anim = tween(widget, engine::TweenKind::Scale, {0.94f, 0.94f, 1}, {1.06f, 1.06f, 1}, 0.6f);
    anim->loop = engine::TweenLoop::PingPong;
    anim->playOnStart = true;
    return anim;
}

}  // namespace game::menu_ui
