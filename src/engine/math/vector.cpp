/*
 * Rotates vectors and measures signed angles, both in degrees.
 */
#include "engine/math/vector.h"

namespace engine {

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kDegreesToRadians);
    const float cosine = std::cos(degrees * kDegreesToRadians);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

float SignedAngle(Vec2 from, Vec2 to) {
    // Both arguments scale with the lengths, so neither vector needs to be normalised.
    return std::atan2(Cross(from, to), glm::dot(from, to)) * kRadiansToDegrees;
}

}  // namespace engine
