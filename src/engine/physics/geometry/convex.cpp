#include "engine/physics/geometry/convex.h"

#include <limits>
#include <utility>

namespace engine {

namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Calls `visit(start, end)` for each side. A line has two, and a point one without length.
template <class Visit>
void ForSides(const Convex& shape, Visit visit) {
    Vec2 start = shape.Core().back();
    for (const Vec2& end : shape.Core()) {
        visit(std::exchange(start, end), end);
    }
}

/// Unlike `Normalized`, it keeps the direction of a very short vector.
Vec2 DirectionOf(Vec2 v) {
    const float length = Length(v);
    return length > 0.0f ? v / length : Vec2();
}

Vec2 OutwardNormal(Vec2 start, Vec2 end) {
    return DirectionOf({end.y - start.y, start.x - end.x});
}

Separation Reversed(Separation separation) {
    return {separation.distance, -separation.normal};
}

/// The side of one core that has the other core farthest outside it.
Separation BestSide(const Convex& sides, const Convex& points) {
    Separation best{-kEndless, {}};
    ForSides(sides, [&](Vec2 start, Vec2 end) {
        const Vec2 normal = OutwardNormal(start, end);
        float distance = kEndless;
        for (const Vec2& point : points.Core()) {
            distance = std::min(distance, glm::dot(point - start, normal));
        }
        if (normal != Vec2() && distance > best.distance) {
            best = {distance, normal};
        }
    });
    return best;
}

/// The shortest way from a side of one core to a point of the other.
Separation ShortestWay(const Convex& sides, const Convex& points) {
    Vec2 shortest(kEndless);
    ForSides(sides, [&](Vec2 start, Vec2 end) {
        const Vec2 side = end - start;
        const float squared = LengthSquared(side);
        for (const Vec2& point : points.Core()) {
            const Vec2 offset = point - start;
            const float along = squared > 0.0f ? Clamp01(glm::dot(offset, side) / squared) : 0.0f;
            if (const Vec2 way = offset - side * along;
                LengthSquared(way) < LengthSquared(shortest)) {
                shortest = way;
            }
        }
    });
    return {Length(shortest), DirectionOf(shortest)};
}

Separation SeparationOfCores(const Convex& from, const Convex& to) {
    const auto isNearer = [](const Separation& a, const Separation& b) {
        return a.distance < b.distance;
    };
    Separation side = std::max(BestSide(from, to), Reversed(BestSide(to, from)), isNearer);
    const bool hasSides = side.distance > -kEndless;
    // Rounding can put a point behind both sides of a line that it is in line with.
    constexpr float kRounding = 1e-5f;
    if (hasSides && side.distance < -kRounding) {
        return side;
    }
    Separation way = std::min(ShortestWay(from, to), Reversed(ShortestWay(to, from)), isNearer);
    if (way.distance > kRounding) {
        return way;
    }
    return {0.0f, hasSides ? side.normal : Vec2(0.0f, 1.0f)};
}

}  // namespace

Convex::Convex(std::span<const Vec2> core, float radius) : _count(core.size()), _radius(radius) {
    if (SignedArea(core) < 0.0f) {
        std::ranges::reverse_copy(core, _points.begin());
    } else {
        std::ranges::copy(core, _points.begin());
    }
}

Rect Convex::Bounds() const {
    Rect bounds{_points[0], _points[0]};
    for (const Vec2& point : Core()) {
        bounds = bounds.Union({point, point});
    }
    return {bounds.min - _radius, bounds.max + _radius};
}

Separation SeparationOf(const Convex& from, const Convex& to) {
    const Separation cores = SeparationOfCores(from, to);
    return {cores.distance - from.Radius() - to.Radius(), cores.normal};
}

std::optional<Separation> Sweep(Vec2 center, float radius, Vec2 direction, const Convex& shape) {
    const float reach = radius + shape.Radius();
    std::optional<Separation> first;
    const auto meet = [&](float distance, Vec2 normal) {
        if (distance >= 0.0f && (!first || distance < first->distance)) {
            first = {distance, normal};
        }
    };
    ForSides(shape, [&](Vec2 start, Vec2 end) {
        const Vec2 normal = OutwardNormal(start, end);
        if (const float approach = -glm::dot(direction, normal); approach > 0.0f) {
            // Both sides at a corner work out the same figure for it, so no ray slips between.
            const Vec2 shifted = center - normal * reach;
            if (Cross(direction, start - shifted) * Cross(direction, end - shifted) <= 0.0f) {
                meet(glm::dot(shifted - start, normal) / approach, normal);
            }
        }
        if (const float miss = Cross(direction, end - center); std::abs(miss) < reach) {
            const float distance =
                glm::dot(end - center, direction) - std::sqrt(reach * reach - miss * miss);
            meet(distance, DirectionOf(center - end + direction * distance));
        }
    });
    return first;
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return twice / 2.0f;
}

}  // namespace engine
