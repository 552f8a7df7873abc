#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A small generator (SplitMix64) whose draws for a seed are the same on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    /// Includes both ends.
    float Range(float min, float max);

    /// Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace engine
