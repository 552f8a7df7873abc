#pragma once

#include "engine/math/vector.h"

namespace game::rim {

/// Where one of a sprite's three rim copies is pushed, in texels, and how strongly it shows.
struct Side {
    engine::Vec2 offset;
    float weight = 0.0f;
};

/// Pushes a direction out to the edge of the unit square: the larger component becomes -1 or 1 and
/// the other keeps its share of it. A zero direction stays zero.
engine::Vec2 OntoUnitSquare(engine::Vec2 direction);

/// The side of copy `code` (1, 2 or 3) for the light's direction in the sprite's own frame, already
/// pushed onto the unit square. Copy 1 faces the light, copies 2 and 3 lie beside it; any other
/// code keeps the direction at half weight.
Side SideOf(engine::Vec2 square, int code);

}  // namespace game::rim
