/*
 * Builds curves from sorted keys and evaluates them as cubic Hermite segments. The constructor's
 * sort is what lets evaluation find the surrounding keys by binary search.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Keys that share a time keep their given order, and the last of them counts from that time
    // on.
    std::ranges::stable_sort(_keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve(std::vector{Key{.value = value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // The first key strictly later than `time`, so `span` below is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return _keys.front().value;
    }
    if (next == _keys.end()) {
        return _keys.back().value;
    }

    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    // From 0 to 1 with flat slopes, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    return from.value + (to.value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace engine
