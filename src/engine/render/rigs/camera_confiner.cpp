/*
 * Shifts the centre of a view to keep the view within a polygon. It first clamps the centre by the
 * polygon's bounding box, then pushes in the corners that lie outside the shape itself. Empty
 * bounds leave the centre as it was.
 */
#include "engine/render/rigs/camera_confiner.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

// Needs at least one point; `Confine` checks for that first.
Rect BoundsOf(std::span<const Vec2> points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2& point : points) {
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

/// The shortest move that brings a point into a polygon.
Vec2 WayInto(std::span<const Vec2> polygon, Vec2 point) {
    bool isInside = false;
    Vec2 shortest = polygon.front() - point;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i] - point;
        const Vec2 to = polygon[(i + 1) % polygon.size()] - point;
        const Vec2 edge = to - from;
        // Each edge that crosses the point's height on one side of it flips the flag, so an odd
        // count means inside.
        isInside ^= (from.y > 0.0f) != (to.y > 0.0f) && Cross(from, to) * edge.y > 0.0f;
        // The nearest point of the edge: from (-1, 2) to (3, 2) the factor is 4 / 16, which gives
        // (0, 2).
        const Vec2 way =
            Lerp(from, to, InverseLerp(0.0f, LengthSquared(edge), -glm::dot(from, edge)));
        shortest = LengthSquared(way) < LengthSquared(shortest) ? way : shortest;
    }
    return isInside ? Vec2() : shortest;
}

}  // namespace

void CameraConfiner::Describe(Type<CameraConfiner>& type) {
    type.Field("bound", &CameraConfiner::_bound);
}

Vec2 CameraConfiner::Confine(Vec2 centre, Vec2 viewSize) const {
    const Rect bounds = _bound.empty() ? Rect() : BoundsOf(_bound);
    if (bounds.IsEmpty()) {
        return centre;
    }
    // With bounds 6 wide and a view 10 wide, half is 3, so both limits meet in the middle.
    const Vec2 half = glm::min(viewSize, bounds.Size()) * 0.5f;
    const auto withinBounds = [&](Vec2 point) {
        return glm::min(glm::max(point, bounds.min + half), bounds.max - half);
    };

    // That settles a rectangle. Any other shape pushes the view's corners in, a few times over.
    constexpr int kRounds = 4;
    centre = withinBounds(centre);
    for (int round = 0; round < kRounds; ++round) {
        for (const Vec2& corner : {-half, half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
            // Pushing one corner in can move another out, hence the rounds. Clamping again keeps
            // each push within the bounds.
            centre = withinBounds(centre + WayInto(_bound, centre + corner));
        }
    }
    return centre;
}

}  // namespace engine
