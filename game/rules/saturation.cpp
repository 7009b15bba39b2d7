/*
 * Adds and converts numbers so that results stop at the type's limits instead of overflowing.
 */
#include "game/rules/saturation.h"

#include <cmath>
#include <limits>

namespace game::rules {

int toInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<int>::lowest();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Limits are handled before the cast, which is undefined for values an int cannot hold.
    if (value <= kLowest) return std::numeric_limits<int>::lowest();
    if (value >= kHighest) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int saturatingAdd(int a, int b) {
    // Exact in a double: two ints sum to far less than 2^53.
    return toInt(static_cast<double>(a) + static_cast<double>(b));
}

float saturatingAdd(float a, float b) {
    // A NaN addend is ignored; a NaN in a instead makes the sum NaN and returns 0 below.
    if (std::isnan(b)) return a;
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double sum = static_cast<double>(a) + static_cast<double>(b);
    if (std::isnan(sum)) return 0.0f;
    return static_cast<float>(sum < -kLargest ? -kLargest : sum > kLargest ? kLargest : sum);
}

}  // namespace game::rules
