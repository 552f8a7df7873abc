/*
 * Turns one 64-bit state into floats, ints and points. Each draw advances the state, so the order
 * of calls decides the results.
 */
#include "engine/math/random_generator.h"

namespace engine {

float RandomGenerator::Range(float min, float max) {
    constexpr int kBits = 24;
    const double fraction = static_cast<double>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    // In double, so that a range as wide as all floats does not overflow.
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Counted in 64 bits, since the full int range spans 2^32 - 1.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // The root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Range(0.0f, 1.0f));
    return Rotated({radius, 0.0f}, Range(0.0f, 360.0f));
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

}  // namespace engine
