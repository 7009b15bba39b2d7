#pragma once

namespace vehicle {

/// Steering by the left and right keys, eased like a hand on a wheel: a tap turns it a little, holding turns
/// it slowly at first and faster the longer the key is held, and letting go brings it back to the centre.
class KeyboardSteering {
public:
    /// Even a tap steers for this long, so a press shorter than a frame still turns the wheel visibly.
    static constexpr float kTapSeconds = 0.12f;
    /// Share of full lock per second when a key goes down, and after kRampSeconds of holding.
    static constexpr float kStartRate = 1.5f;
    static constexpr float kFullRate = 4.0f;
    static constexpr float kRampSeconds = 0.5f;
    /// Share of full lock per second back to the centre, also while steering the other way.
    static constexpr float kReturnRate = 3.0f;

    /// One frame of `dt` seconds: `held` is the direction of the keys held (-1 left, 0, 1 right), `pressed`
    /// the direction of a key that went down during the frame (0 for none), even if it is already up again.
    void step(int held, int pressed, float dt);
    /// -1 full left .. 1 full right.
    float value() const { return value_; }

private:
    float value_ = 0.0f;
    float heldFor_ = 0.0f;
    float tapLeft_ = 0.0f;
    int tapDirection_ = 0;
    int direction_ = 0;
};

}  // namespace vehicle
