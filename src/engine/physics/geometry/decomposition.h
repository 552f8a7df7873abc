#pragma once

#include <vector>

#include "engine/physics/geometry/convex.h"

namespace engine {

/// Cuts a polygon, concave or not and wound either way, into few convex pieces. One without area
/// gives none, and one that crosses itself may lose parts.
std::vector<Convex> Decompose(std::vector<Vec2> outline);

}  // namespace engine
