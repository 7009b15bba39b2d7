#pragma once

namespace game::rules {

/// The one way the game turns a number into an int: NaN is 0, a value beyond the int range (infinities
/// included) is held at the nearest limit, any other loses its fraction (towards zero).
int toInt(double value);

/// a + b held at the int limits instead of wrapping: coins and statistics add through it.
int saturatingAdd(int a, int b);

/// a + b held at the largest finite floats; an amount that is no number adds nothing.
float saturatingAdd(float a, float b);

}  // namespace game::rules
