/*
 * Wraps, steps, rounds and compares floats. The angle functions build on Repeat, and the int
 * conversions share one saturating cast.
 */
#include "engine/math/scalar.h"

#include <limits>

namespace engine {
namespace {

int Saturate(float whole) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(whole)) {
        return 0;
    }
    // Clamped in double, because a float would round the limit 2147483647 up to 2147483648, which
    // no int holds.
    return static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    if (value >= 0.0f && value < length) {
        return value;
    }
    // fmod keeps the sign: -90 with a length of 360 stays -90, then becomes 270.
    float wrapped = std::fmod(value, length);
    if (wrapped < 0.0f) {
        wrapped += length;
    }
    // A tiny negative value rounds up to the length itself; adding 0 turns -0 into 0.
    return wrapped < length ? wrapped + 0.0f : 0.0f;
}

float NormalizeAngle(float degrees) {
    return Repeat(degrees, 360.0f);
}

float DeltaAngle(float from, float to) {
    const float turn = NormalizeAngle(to - from);
    // From 10 to 350 the wrapped turn is 340, so the result is -20.
    return turn > 180.0f ? turn - 360.0f : turn;
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

bool Approximately(float a, float b) {
    constexpr float kRelative = 1e-6f;
    // Near zero the relative tolerance vanishes; this floor still lets 0 equal 0.
    constexpr float kAbsolute = 8.0f * std::numeric_limits<float>::min();
    return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace engine
