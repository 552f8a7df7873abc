#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/rect.h"

namespace engine {

/// All that lies within a radius of a convex core. A core of one point makes a circle, and one of
/// two a line or a capsule. It may be of any size, none included.
class Convex {
public:
    static constexpr int kMostPoints = 8;

    /// The points go round either way.
    explicit Convex(std::span<const Vec2> core, float radius = 0.0f);
    explicit Convex(Vec2 center, float radius = 0.0f) : Convex(std::span(&center, 1), radius) {}

    /// Counter-clockwise.
    std::span<const Vec2> Core() const { return {_points.data(), _count}; }
    float Radius() const { return _radius; }
    Rect Bounds() const;

private:
    std::array<Vec2, kMostPoints> _points;
    std::size_t _count;
    float _radius;
};

/// How one shape lies to another.
struct Separation {
    float distance = 0.0f;  ///< Below zero, how deep they overlap.
    Vec2 normal;            ///< From the first toward the second.
};

Separation SeparationOf(const Convex& from, const Convex& to);

/// Where a circle that starts clear of a shape first meets it: how far it has gone, and the
/// shape's normal there. `direction` is a unit vector.
std::optional<Separation> Sweep(Vec2 center, float radius, Vec2 direction, const Convex& shape);

/// Positive for points that go counter-clockwise.
float SignedArea(std::span<const Vec2> outline);

}  // namespace engine
