#pragma once

#include "engine/math/vector.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

/// The way of the Move key that a control answers to.
enum class Diection { Left, Right, Up, Down };
void DescribeEnum(engine::Enum<Diection>& type);

/// A diagonal leans two ways.
bool LeansToward(engine::Vec2 move, Diection way);

}  // namespace game
