#pragma once

#include <box2d/b2_math.h>

#include "engine/math/vector.h"

namespace engine {

/// Box2D's tolerances suit things of a metre or more, and a character is half a unit tall.
constexpr float kMetresPerUnit = 10.0f;

inline b2Vec2 ToMetres(Vec2 v) {
    return {v.x * kMetresPerUnit, v.y * kMetresPerUnit};
}

inline Vec2 ToUnits(b2Vec2 v) {
    return Vec2(v.x, v.y) / kMetresPerUnit;
}

}  // namespace engine
