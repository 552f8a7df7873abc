/*
 * Turns one convex piece into Box2D fixtures, choosing the shape by how thick the piece is.
 * TrueCorners drops the points that hardly stick out; if three or more remain, the piece becomes a
 * polygon. Otherwise its two farthest points decide between a circle, a line and a capsule, the
 * last made of two circles and a shaft.
 */
#include "engine/physics/world/fixture_shapes.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/world/units.h"

namespace engine {

namespace {

// Twice Box2D's linear slop, turned from metres into engine units.
constexpr float kSmallest = 2.0f * b2_linearSlop / kMetresPerUnit;
static_assert(Convex::kMostPoints <= b2_maxPolygonVertices);

using Points = std::vector<Vec2>;

/// Drops each point that hardly makes a corner.
Points TrueCorners(std::span<const Vec2> core) {
    Points points(core.begin(), core.end());
    for (std::size_t i = 0; points.size() >= 3 && i < points.size();) {
        const Vec2 before = points[(i + points.size() - 1) % points.size()];
        const Vec2 chord = points[(i + 1) % points.size()] - before;
        // The cross product is the chord's length times the point's height over it. From (0,0) to
        // (4,0), the point (2,-1) gives 4, which is a height of 1. A point on the chord or on its
        // inner side fails and goes.
        if (Cross(points[i] - before, chord) > Length(chord) * kSmallest / 2.0f) {
            ++i;
        } else {
            points.erase(points.begin() + i);
            // Its neighbours have a new chord now, so all are tested again.
            i = 0;
        }
    }
    return points;
}

std::pair<Vec2, Vec2> FarthestApart(std::span<const Vec2> core) {
    // Starting with one point twice makes a core of a single point give a distance of zero. The
    // core must not be empty.
    std::pair ends{core[0], core[0]};
    for (const Vec2& a : core) {
        for (const Vec2& b : core) {
            if (Distance(a, b) > Distance(ends.first, ends.second)) {
                ends = {a, b};
            }
        }
    }
    return ends;
}

/// Filled in by hand, because `b2PolygonShape::Set` aborts on what it dislikes.
b2PolygonShape Polygon(const Points& corners) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 along = Normalized(corners[(i + 1) % polygon.m_count] - corners[i]);
        polygon.m_vertices[i] = ToMetres(corners[i]);
        // The outward side of a counter-clockwise edge is its right: an edge along (1, 0) has the
        // normal (0, -1).
        polygon.m_normals[i] = {along.y, -along.x};
        polygon.m_centroid += 1.0f / polygon.m_count * polygon.m_vertices[i];
    }
    return polygon;
}

b2CircleShape Circle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToMetres(center);
    circle.m_radius = std::max(radius, kSmallest) * kMetresPerUnit;
    return circle;
}

b2EdgeShape Line(Vec2 start, Vec2 end) {
    b2EdgeShape line;
    line.SetTwoSided(ToMetres(start), ToMetres(end));
    return line;
}

/// The straight part of a capsule. It is made thinner by a polygon's skin, and a little more, so
/// that its corners catch on nothing.
b2PolygonShape Shaft(Vec2 start, Vec2 end, float radius) {
    const Vec2 along = Normalized(end - start);
    // With a radius of 10 times kSmallest the half width is 8.5 times, and the skin brings it to
    // 9.5, just inside the end circles. The lower limit keeps a thin shaft from vanishing or
    // turning inside out.
    const Vec2 side = Vec2(along.y, -along.x) * std::max(kSmallest, radius - 1.5f * kSmallest);
    return Polygon({start + side, end + side, end - side, start - side});
}

}  // namespace

void AppendFixtures(b2Body& body, b2FixtureDef definition, const Convex& piece,
                    std::vector<b2Fixture*>& fixtures) {
    const auto create = [&](const b2Shape& shape) {
        // A pointer to a local shape will do, because Box2D clones the shape in CreateFixture.
        definition.shape = &shape;
        fixtures.push_back(body.CreateFixture(&definition));
    };
    const auto [start, end] = FarthestApart(piece.Core());
    if (const Points corners = TrueCorners(piece.Core()); corners.size() >= 3) {
        create(Polygon(corners));
    } else if (Distance(start, end) < kSmallest) {
        create(Circle(start, piece.Radius()));
    } else if (piece.Radius() < kSmallest) {
        create(Line(start, end));
    } else {
        create(Circle(start, piece.Radius()));
        create(Circle(end, piece.Radius()));
        create(Shaft(start, end, piece.Radius()));
    }
}

}  // namespace engine
