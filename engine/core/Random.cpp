/*
 * Draws every number from one shared 64-bit Mersenne Twister, so the seed fixes the whole sequence
 * and an extra draw shifts all later ones.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace eng {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(1);
    return e;
}

void Random::seed(uint64_t s) { engine().seed(s); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its bounds, hence the minus one: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine());
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 random bits give an evenly spread float in [0, 1], both ends included.
    const uint64_t bits = engine()() >> 40;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace eng
