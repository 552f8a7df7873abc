/*
 * Names the four directions and tests whether a move vector points toward one of them.
 */
#include "game/ui/keys/key_direction.h"

#include "engine/object/describe.h"

namespace game {

void DescribeEnum(engine::Enum<Diection>& type) {
    type.Sequence({"Left", "Right", "Up", "Down"});
}

bool LeansToward(engine::Vec2 move, Diection way) {
    // The entries follow the enum's order, with up as positive y: (0.5, -0.5) leans Right and
    // Down, (0, 0) nowhere.
    return std::array{-move.x, move.x, move.y, -move.y}[static_cast<int>(way)] > 0.0f;
}

}  // namespace game
