#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / kPi;

/// Unlike `std::clamp`, this is defined for a range that is the wrong way round: `low` wins.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : std::max(low, std::min(value, high));
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Interpolates numbers, vectors and colours. Gives exactly `from` at 0 and `to` at 1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return t == 1.0f ? to : from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// -1 for a negative number, else 1.
constexpr float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

float MoveTowards(float from, float to, float maxStep);

/// Wraps into [0, length).
float Repeat(float value, float length);

/// Wraps degrees into [0, 360).
float NormalizeAngle(float degrees);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Halves go to the even neighbour. Values that no int can hold saturate, and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// For the result of arithmetic on ints that might overflow.
constexpr int ClampToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Equal but for the rounding of a few float operations.
bool Approximately(float a, float b);

}  // namespace engine
