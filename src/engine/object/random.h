#pragma once

#include "engine/math/random_generator.h"

namespace engine {

/// The application's one source of chance. Later draws follow from the seed.
void SeedRandom(std::uint64_t seed);

/// Includes both ends.
float RandomRange(float min, float max);

/// Excludes `max`; an empty range gives `min`.
int RandomRange(int min, int max);

Vec2 RandomInsideUnitCircle();

}  // namespace engine
