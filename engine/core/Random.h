// The game's one random source. Seeded from the command line (`--seed`) so headless
// runs repeat exactly.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void seed(uint64_t s);
    /// Integer in [minInclusive, maxExclusive): the upper bound is never drawn.
    /// An empty range returns minInclusive.
    static int range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive]: the upper bound may be drawn.
    static float range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float value();

private:
    static std::mt19937_64& engine();
};

}  // namespace eng
