#pragma once

#include <cmath>

#include "engine/math/vector.h"
#include "game/core/game_util.h"

/// The layers and directions that the pieces of a push-box room share.
namespace game::pushbox {

constexpr int kRoomWallLayer = 26;
constexpr int kStatueLayer = 27;

/// Up, down, left or right, by the larger part of the vector; up or down on a tie.
inline engine::Vec2 DominantAxis(engine::Vec2 v) {
    if (std::abs(v.y) >= std::abs(v.x)) {
        return {0.0f, v.y > 0.0f ? 1.0f : -1.0f};
    }
    return {v.x > 0.0f ? 1.0f : -1.0f, 0.0f};
}

inline engine::Vec2 UnitOf(DirectionEnum direction) {
    switch (direction) {
        case DirectionEnum::Up:
            return {0.0f, 1.0f};
        case DirectionEnum::Down:
            return {0.0f, -1.0f};
        case DirectionEnum::Left:
            return {-1.0f, 0.0f};
        case DirectionEnum::Right:
            return {1.0f, 0.0f};
    }
    return {};
}

/// The suffix of an animation state for that facing.
inline const char* FacingSuffix(engine::Vec2 facing) {
    const engine::Vec2 axis = DominantAxis(facing);
    if (axis.y != 0.0f) {
        return axis.y > 0.0f ? "_u" : "_d";
    }
    return axis.x > 0.0f ? "_r" : "_l";
}

}  // namespace game::pushbox
