#pragma once

#include <string_view>

#include "engine/math/vector.h"

namespace engine {

/// No length, speed or other quantity beyond this is let into the simulation, nor is NaN.
constexpr float kLargestValue = 100'000.0f;

inline bool IsSane(Vec2 v) {
    return std::abs(v.x) <= kLargestValue && std::abs(v.y) <= kLargestValue;
}

/// Both give the value back, or throw `std::invalid_argument` with its name.
float Within(float value, float least, float most, std::string_view name);
Vec2 Sane(Vec2 value, std::string_view name);

}  // namespace engine
