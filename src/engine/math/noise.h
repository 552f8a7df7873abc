#pragma once

namespace engine {

/// Smooth noise in 0..1; it is 0.5 where both coordinates are whole.
float PerlinNoise(float x, float y);

}  // namespace engine
