/*
 * Measures a track's curve and picks the point for a share of a slide, straight from the curve's
 * points without blending between them.
 */
#include "game/puzzles/mechanical/stone_code_track.h"

#include <algorithm>
#include <cmath>

namespace game {

float StoneCodeTrackLength(std::span<const engine::Vec3> points) {
    float length = 0.0f;
    // Four points count segments 0-1 and 2-3 but not 1-2; fewer than two points give 0.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const engine::Vec3 a = points[i];
        const engine::Vec3 b = points[i + 1];
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return length;
}

engine::Vec3 StoneCodeTrackPoint(std::span<const engine::Vec3> points, float t, bool backwards) {
    if (points.empty()) {
        return engine::Vec3(0.0f);
    }
    t = std::clamp(t, 0.0f, 1.0f);
    if (backwards) {
        t = 1.0f - t;
    }
    // With 5 points, t = 0.6 gives 2.4, so point 2; backwards it gives 1.6, so point 1.
    const auto index = static_cast<std::size_t>(t * static_cast<float>(points.size() - 1));
    return points[std::min(index, points.size() - 1)];
}

}  // namespace game
