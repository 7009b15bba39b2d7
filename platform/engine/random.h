#pragma once

#include <cstdint>

namespace engine {

/// Uniform random integers; one generator per process, seedable for tests.
namespace random {
/// An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
/// A float in [minInclusive, maxInclusive].
float rangeFloat(float minInclusive, float maxInclusive);
void seed(uint64_t value);
}  // namespace random

}  // namespace engine
