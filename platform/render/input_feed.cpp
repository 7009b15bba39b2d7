/*
 * Turns window events into calls on the engine's input: keys go straight to it, while pointers
 * pass through the PointerRouter once their window fraction is mapped to the canvas. finishFrame
 * has to follow the frame's events, because the tilt it derives reads the key state that apply has
 * just changed.
 */
#include "platform/render/input_feed.h"

#include <array>

namespace render {
namespace {
constexpr float kKeyTilt = 0.5f;
// FocusLost releases just the keys listed here, so a key added to engine::Key belongs in this
// array too.
constexpr std::array kAllKeys = {engine::Key::Escape, engine::Key::Space, engine::Key::Enter, engine::Key::Up,
                                 engine::Key::Down,   engine::Key::Left,  engine::Key::Right, engine::Key::A,
                                 engine::Key::B,      engine::Key::C,     engine::Key::D,     engine::Key::E,
                                 engine::Key::H,      engine::Key::N,     engine::Key::P,     engine::Key::Q,
                                 engine::Key::R,      engine::Key::S,     engine::Key::V,     engine::Key::W,
                                 engine::Key::Z};
}  // namespace

void InputFeed::apply(const InputEvent& event) {
    // Pointers land on the canvas the engine lays its widgets out on, the screen's shape.
    engine::Vec2 canvas =
        canvasViewport(device_.screenWidth(), device_.screenHeight()).toCanvas(event.windowFraction);
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
            return input_.pressKey(event.key);
        case InputEvent::Kind::KeyUp:
            return input_.releaseKey(event.key);
        case InputEvent::Kind::PointerDown:
            return pointers_.down(event.pointer, canvas);
        case InputEvent::Kind::PointerMove:
            return pointers_.move(event.pointer, canvas);
        case InputEvent::Kind::PointerUp:
            return pointers_.up(event.pointer, canvas);
        case InputEvent::Kind::FocusLost:
            // Keys and fingers let go while the window is away would otherwise stay held.
            for (engine::Key key : kAllKeys) input_.releaseKey(key);
            return pointers_.cancelAll();
    }
}

void InputFeed::finishFrame() {
    if (sensor_) return input_.setAcceleration(*sensor_);
    // Right alone gives 0.5, Left alone -0.5, and both together cancel to 0. The z part stays at
    // -1 whatever the lean.
    float lean = (input_.getKey(engine::Key::Right) ? kKeyTilt : 0.0f) -
                 (input_.getKey(engine::Key::Left) ? kKeyTilt : 0.0f);
    input_.setAcceleration({lean, 0.0f, -1.0f});
}

}  // namespace render
