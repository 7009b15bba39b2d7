#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/sprites.h"

namespace engine {

struct Sprite;

/// Width and height of the reference canvas every layout is written for.
inline constexpr float kCanvasWidth = 1280.0f;
inline constexpr float kCanvasHeight = 720.0f;

/// The canvas a screen of this size shows: the reference canvas grown along one axis to the screen's shape
/// (21:9 gives 1680x720, 4:3 gives 1280x960), so widgets anchored to an edge keep to that edge of the screen.
Vec2 canvasSizeFor(int screenWidth, int screenHeight);

/// Axis-aligned rectangle in canvas pixels, origin bottom left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
};

/// Root of a UI tree; canvases draw over the 3D view in sort order.
class Canvas : public Component {
public:
    int sortOrder = 0;
};

/// Where a widget sits inside its parent widget (or the canvas): anchors and pivot in 0..1 of the parent,
/// `position` from the anchor to the pivot in pixels, `size` added to the anchors' span.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};

    /// The rectangle on the reference canvas, through every parent rectangle.
    Rect canvasRect() const;
};

enum class TextAlign { Left, Center, Right };

/// A line or block of text. It is drawn at `fontSize`, or smaller where that would not fit its rectangle.
class Text : public Component {
public:
    std::string text;
    float fontSize = 28.0f;
    Color color = colors::white;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A picture (a sprite drawn in code) tinted by a colour and cut by a fill amount.
class Image : public Component {
public:
    SpriteName sprite = SpriteName::None;
    /// A picture made at run time (a downloaded one); drawn instead of `sprite` while set.
    std::shared_ptr<const Sprite> picture;
    Color color = colors::white;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    /// Receives pointer presses (panels' backgrounds do, decorations do not).
    bool raycastTarget = true;
};

/// A pressable widget; the scene wires its click handlers to operations.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;

    void addListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    /// Runs the click handlers (when interactable).
    void click();
    /// Held down by a pointer right now (the pressed look).
    bool pressed() const { return pressed_; }

    void onPointerDown() override { pressed_ = true; }
    void onPointerUp() override { pressed_ = false; }
    void onDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

/// A value between a minimum and a maximum, dragged along its width.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    /// Clamps and stores the value; handlers run when it changed.
    void setValue(float value);
    /// Stores without running handlers (the scene's initial value).
    void setValueWithoutNotify(float value);

private:
    float value_ = 0.0f;
};

namespace ui {
/// The canvas of the current engine's screen (Device::screenWidth/Height).
Vec2 canvasSize();
/// Pointer pressed on / released from an object's widget: every component of the object hears it.
void pointerDown(GameObject& object);
void pointerUp(GameObject& object);
/// Press and release, then the button's click handlers; false when it has no usable button.
bool click(GameObject& object);
/// The topmost active widget under a canvas point that takes pointer input, or null.
GameObject* hitTest(Vec2 canvasPoint);
/// Widgets of every active canvas in drawing order (back to front).
std::vector<GameObject*> drawOrder();
}  // namespace ui

}  // namespace engine
