#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace vehicle {

/// An on-screen pedal or arrow button with an analogue value that ramps while it is held.
class ControlButton : public engine::Component {
public:
    /// Name and members for scripts (the class registry).
    static constexpr std::string_view typeName = "ControlButton";
    static void describe(engine::ClassBuilder<ControlButton>& c);

    /// 0..1, read by the vehicle controller.
    float input = 0.0f;
    /// Change of `input` per second.
    float sensitivity = 3.0f;
    /// The button is held.
    bool pressing = false;
    /// Held after the level's engine start; the orbit camera reads it.
    bool isBtnPressingOK = false;

    /// Ignored until the level's engine has been started.
    void onPointerDown() override;
    /// Lets go.
    void onPointerUp() override;
    /// Ramps `input` by the scaled frame time.
    void update() override;
};

}  // namespace vehicle
