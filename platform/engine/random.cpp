/*
 * Integer and float draws share one generator, seeded from the system's random device on first
 * use, so reseeding restarts both.
 */
#include "platform/engine/random.h"

#include <random>

namespace engine::random {
namespace {
std::mt19937_64& generator() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}
}  // namespace

int range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its bounds: range(0, 3) draws 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
}

float rangeFloat(float minInclusive, float maxInclusive) {
    // An empty range returns without advancing the shared generator.
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(generator());
}

void seed(uint64_t value) {
    generator().seed(value);
}

}  // namespace engine::random
