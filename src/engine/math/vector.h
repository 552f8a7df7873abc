#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

/// x points right and y up, in the world and on the screen. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;

template <int N>
float Length(const glm::vec<N, float>& v) {
    return glm::length(v);
}

template <int N>
float LengthSquared(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}

/// A vector too short to have a direction gives zero.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    constexpr float kShortest = 1e-5f;
    const float length = Length(v);
    return length > kShortest ? v / length : glm::vec<N, float>(0.0f);
}

template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& from, const glm::vec<N, float>& to,
                               float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) * (maxStep / distance);
}

/// Positive when `b` lies counter-clockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Turned counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// The counter-clockwise turn from one direction to another, in [-180, 180].
float SignedAngle(Vec2 from, Vec2 to);

}  // namespace engine
