/*
 * Turns linear progress into eased progress. Only the In shapes are written out; Out and InOut
 * derive the rest from them, and Eased picks the combination.
 */
#include "engine/animation/ease.h"

#include "engine/math/scalar.h"
#include "engine/object/types/enum.h"

namespace engine {
namespace {

using Shape = float (*)(float);

float Sine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 before it rises: Back(0.5) is about -0.088, and the lowest point is about -0.1.
float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1.0f) * t - kTenPercentOvershoot);
}

// Turns the shape round: Out(Quad, 0.25) = 1 - 0.75 * 0.75 = 0.4375.
float Out(Shape in, float t) {
    return 1.0f - in(1.0f - t);
}

float InOut(Shape in, float t) {
    return t < 0.5f ? 0.5f * in(2.0f * t) : 0.5f + 0.5f * Out(in, 2.0f * t - 1.0f);
}

}  // namespace

void DescribeEnum(Enum<Ease>& type) {
    // The names follow the order of the enumerators, so a new ease needs the same place in both.
    type.Sequence({"Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad",
                   "InCubic", "OutCubic", "InOutCubic", "InBack", "OutBack", "InOutBack", "Step"});
}

float Eased(Ease ease, float t) {
    // Keeps the shapes within their range; Quad(-1) would give 1.
    if (t <= 0.0f || t >= 1.0f) {
        return Clamp01(t);
    }
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return Sine(t);
        case Ease::OutSine:    return Out(Sine, t);
        case Ease::InOutSine:  return InOut(Sine, t);
        case Ease::InQuad:     return Quad(t);
        case Ease::OutQuad:    return Out(Quad, t);
        case Ease::InOutQuad:  return InOut(Quad, t);
        case Ease::InCubic:    return Cubic(t);
        case Ease::OutCubic:   return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return Out(Back, t);
        case Ease::InOutBack:  return InOut(Back, t);
        // The jump to 1 comes from the early return above.
        case Ease::Step:       return 0.0f;
    }
    // clang-format on
    return t;
}

}  // namespace engine
