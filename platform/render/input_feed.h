#pragma once

#include <optional>

#include "platform/engine/input.h"
#include "platform/render/pointer_router.h"
#include "platform/render/view_math.h"

namespace render {

/// One thing the player did, already free of SDL's types.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, FocusLost };
    Kind kind = Kind::KeyDown;
    engine::Key key = engine::Key::Escape;
    /// 0 is the mouse; fingers count from 1.
    int pointer = 0;
    /// Where, in 0..1 of the window (origin top left).
    engine::Vec2 windowFraction{0, 0};
};

/// Feeds the engine's input from the window: keys, pointers (through the letterboxed canvas) and tilt.
/// Without an accelerometer the left and right keys lean a virtual one half way (0.5 g), so the tilt control
/// scheme can be tried on a desktop.
class InputFeed {
public:
    explicit InputFeed(engine::Input& input) : input_(input), pointers_(input) {}

    /// The framebuffer the canvas is letterboxed into (pointer positions map through it).
    void setFramebufferSize(int width, int height);
    void apply(const InputEvent& event);
    /// Gravity from a real accelerometer, in g and device axes; none when the device has no sensor.
    void setSensorAcceleration(std::optional<engine::Vec3> gravity) { sensor_ = gravity; }
    /// Once per frame after the events: settles the accelerometer value the engine sees.
    void finishFrame();
    const PointerRouter& pointers() const { return pointers_; }

private:
    engine::Input& input_;
    PointerRouter pointers_;
    CanvasViewport viewport_ = canvasViewport(1280, 720);
    int width_ = 1280, height_ = 720;
    std::optional<engine::Vec3> sensor_;
};

}  // namespace render
