#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace vehicle {

/// The on-screen steering wheel: a finger drags it round, and it returns to the centre when let go; between
/// fingers it turns with the keyboard's steering.
class SteeringWheel : public engine::Component {
public:
    /// Name and members for scripts (the class registry).
    static constexpr std::string_view typeName = "SteeringWheel";
    static void describe(engine::ClassBuilder<SteeringWheel>& c);

    /// Degrees the wheel turns from the centre to full lock.
    float maxAngle = 270.0f;
    /// Degrees per second back to the centre once released.
    float returnSpeed = 600.0f;

    /// -1 full left .. 1 full right.
    float value() const { return angle_ / maxAngle; }
    /// A finger holds the wheel.
    bool touched() const { return touched_; }
    /// Degrees turned, positive to the right.
    float angle() const { return angle_; }

    /// While no finger holds it, the wheel shows this steering (-1..1): the keyboard's, set every frame.
    void showSteering(float value) { shown_ = value; }

    /// Grabbed by the finger nearest its centre.
    void onPointerDown() override;
    /// Let go: it starts back to the centre.
    void onPointerUp() override;
    /// Let go when hidden.
    void onDisable() override;
    /// Follows the finger round the centre, else the keyboard, else returns; shows the angle on the object's
    /// rotation.
    void update() override;

private:
    bool touched_ = false;
    int finger_ = -1;
    float angle_ = 0.0f;
    float lastPointerAngle_ = 0.0f;
    float shown_ = 0.0f;
};

}  // namespace vehicle
