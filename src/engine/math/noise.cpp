/*
 * Samples a flat slice of Perlin noise that repeats every 256 units, rescaled to 0..1.
 */
#include "engine/math/noise.h"

#include <stb_perlin.h>

#include "engine/math/scalar.h"

namespace engine {

float PerlinNoise(float x, float y) {
    constexpr float kPeriod = 256.0f;
    const float noise = stb_perlin_noise3(Repeat(x, kPeriod), Repeat(y, kPeriod), 0.0f, 0, 0, 0);
    return Clamp01(0.5f + 0.5f * noise);
}

}  // namespace engine
