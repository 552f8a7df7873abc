#pragma once

#include <span>

#include "engine/math/vector.h"

namespace game {

// The measures of one track of the stone code, on the points of its curve. A stone slides along a
// track in a time that follows its measured length, which is why the length is kept as the stone
// code has always counted it.

/// The length that a stone's slide is timed by: the 2D lengths of the first, third, fifth ...
/// segments of the curve, every second one, starting with the first.
float StoneCodeTrackLength(std::span<const engine::Vec3> points);

/// The curve's point number trunc(t x (n - 1)), with t clamped to 0..1 and run backwards when the
/// stone slides from the track's far end; the origin for a curve without points.
engine::Vec3 StoneCodeTrackPoint(std::span<const engine::Vec3> points, float t, bool backwards);

}  // namespace game
