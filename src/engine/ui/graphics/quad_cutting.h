#pragma once

// Cuts lists of quads. A triangle that is left over is a quad whose last corner is doubled.

#include <span>
#include <vector>

#include "engine/render/vertex.h"

namespace engine {

/// What lies on the side of a line through `point` that `inward` points to.
std::vector<Vertex> KeepSide(std::span<const Vertex> quads, Vec2 point, Vec2 inward);

/// What lies within `sweep` degrees counter-clockwise of the direction `start`, seen from `center`.
std::vector<Vertex> KeepSector(std::span<const Vertex> quads, Vec2 center, float start,
                               float sweep);

}  // namespace engine
