/*
 * Turns the positions of the owner's children into a smooth curve. `CurvedPoints` reads them anew
 * on each call and samples one spline for each leg between neighbours, at a density that
 * `FindMistake` checks.
 */
#include "engine/animation/waypoint_path.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

constexpr int kMostPointsPerLeg = 1000;

/// The Catmull-Rom spline between `from` and `to`.
Vec3 Spline(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    // The three terms add up to 2 * (to - from), so the curve is at `to` when t = 1, as it is at
    // `from` when t = 0.
    const Vec3 linear = to - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cubic));
}

}  // namespace

void WaypointPath::Describe(Type<WaypointPath>& type) {
    type.Field("pointsPerLeg", &WaypointPath::_pointsPerLeg).Check(&WaypointPath::FindMistake);
}

std::vector<Vec3> WaypointPath::Waypoints() const {
    std::vector<Vec3> waypoints;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        waypoints.push_back(child->GetTransform().Position());
    }
    return waypoints;
}

std::vector<Vec3> WaypointPath::CurvedPoints() const {
    const std::vector<Vec3> waypoints = Waypoints();
    const int last = static_cast<int>(waypoints.size()) - 1;
    // Past either end, the end point stands in for the neighbour that the spline needs.
    const auto at = [&](int i) { return waypoints[Clamp(i, 0, last)]; };

    std::vector<Vec3> points;
    for (int leg = 0; leg < last; ++leg) {
        for (int i = 0; i < _pointsPerLeg; ++i) {
            // Stops short of 1, where the next leg starts, so no waypoint is sampled twice; the
            // last is added after the loop. 3 waypoints at 10 points per leg give 21 points.
            const float t = static_cast<float>(i) / _pointsPerLeg;
            points.push_back(Spline(at(leg - 1), at(leg), at(leg + 1), at(leg + 2), t));
        }
    }
    if (last >= 0) {
        points.push_back(waypoints.back());
    }
    return points;
}

std::string WaypointPath::FindMistake() const {
    const bool fits = _pointsPerLeg >= 1 && _pointsPerLeg <= kMostPointsPerLeg;
    return fits ? "" : fmt::format("pointsPerLeg must lie in 1..{}", kMostPointsPerLeg);
}

}  // namespace engine
