#pragma once

#include <optional>

#include "platform/engine/device.h"
#include "platform/engine/engine.h"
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

/// Feeds the engine's input from the window: keys, pointers (through the canvas, which covers the window at
/// the screen size of the engine's Device) and tilt. Without an accelerometer the left and right keys lean a
/// virtual one half way (0.5 g), so the tilt control scheme can be tried on a desktop.
class InputFeed {
public:
    /// Feeds the input of `engine`; pointers land on its canvases, laid out for its device's screen.
    explicit InputFeed(engine::Engine& engine)
        : input_(engine.input()), device_(engine.device()), pointers_(engine.input()) {}

    /// Hands one event to the engine.
    void apply(const InputEvent& event);
    /// Gravity from a real accelerometer, in g and device axes; none when the device has no sensor.
    void setSensorAcceleration(std::optional<engine::Vec3> gravity) { sensor_ = gravity; }
    /// Once per frame after the events: settles the accelerometer value the engine sees.
    void finishFrame();

private:
    engine::Input& input_;
    const engine::Device& device_;
    PointerRouter pointers_;
    std::optional<engine::Vec3> sensor_;
};

}  // namespace render
