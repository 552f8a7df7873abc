/*
 * Answers casts and overlap questions in two stages. The world's index first gives the colliders
 * near the shape's bounds, then the layer mask and an exact distance or sweep decide. Raycast is a
 * CircleCast of radius zero with room for one hit, and the overlap calls share one helper. Results
 * are sorted by collider id where nothing else sets them apart, so the index's own order does not
 * show.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/sanity.h"

namespace engine {

namespace {

/// A circle that was put against a surface may be this far off it either way, from rounding.
constexpr float kRestingGap = 0.0001f;

struct Cast {
    Vec2 origin;
    float radius;
    Vec2 direction;
    float distance;

    Rect Bounds() const {
        const Vec2 ends[] = {origin, origin + direction * distance};
        return Convex(ends, radius).Bounds();
    }

    // Deals with a start in or against the collider first, because Sweep expects a circle that
    // starts clear.
    std::optional<CastHit> Against(Collider& collider) const {
        const Separation start = collider.SeparationFrom(Convex(origin, radius));
        if (radius == 0.0f && start.distance <= 0.0f) {
            return CastHit{collider, origin, -direction};
        }
        // A circle within the resting gap counts as hit only if it moves against the normal.
        // Sliding along the surface or leaving it goes on to the sweep.
        const bool pressesOn =
            start.distance <= kRestingGap && glm::dot(direction, start.normal) < 0.0f;
        if (pressesOn || start.distance < -kRestingGap) {
            // The normal points from the collider to the circle. With radius 1 and a distance of
            // -0.25, the surface lies 0.75 back from the centre.
            return CastHit{collider, origin - start.normal * (radius + start.distance),
                           start.normal};
        }
        return FromOutside(collider);
    }

    std::optional<CastHit> FromOutside(Collider& collider) const {
        std::optional<CastHit> first;
        for (const Convex& piece : collider.Pieces()) {
            const std::optional<Separation> met = Sweep(origin, radius, direction, piece);
            // The limit shrinks from the cast's length to the nearest hit so far. A hit at exactly
            // the full length still counts.
            if (met && met->distance <= (first ? first->distance : distance)) {
                const Vec2 center = origin + direction * met->distance;
                // For radius 1, a move along +x that stops at 4 and a normal of (-1, 0), the
                // centre is at x = 4 and the point at x = 5.
                first = {collider, center - met->normal * radius, met->normal, met->distance};
            }
        }
        return first;
    }
};

bool ComesBefore(const CastHit& a, const CastHit& b) {
    return std::pair(a.distance, a.collider.Id()) < std::pair(b.distance, b.collider.Id());
}

std::vector<Ref<Collider>> Overlap(const Convex& shape, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    for (const ColliderRecord* near : Service<PhysicsWorld>().FindNear(shape.Bounds())) {
        Collider& collider = near->collider;
        // A distance of zero counts, so shapes that merely touch overlap.
        if (collider.Owner().IsInLayers(mask) && collider.SeparationFrom(shape).distance <= 0.0f) {
            found.emplace_back(collider);
        }
    }
    std::ranges::sort(found, {}, &Ref<Collider>::Id);
    return found;
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask) {
    CastHit hit;
    const bool found = !CircleCast(origin, 0.0f, direction, distance, mask, {&hit, 1}).empty();
    return found ? std::optional(hit) : std::nullopt;
}

std::span<CastHit> Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                       LayerMask mask, std::span<CastHit> hits) {
    const Cast cast{origin, std::max(0.0f, radius), Normalized(direction),
                    Clamp(distance, 0.0f, kLargestValue)};
    std::size_t count = 0;
    for (const ColliderRecord* near : Service<PhysicsWorld>().FindNear(cast.Bounds())) {
        if (!near->collider.Owner().IsInLayers(mask)) {
            continue;
        }
        if (const std::optional<CastHit> hit = cast.Against(near->collider)) {
            // The hits found so far stay sorted by ComesBefore. With room for two, holding
            // distances 1 and 5, a hit at 3 takes the second place and 5 is dropped. One at 7
            // finds its place at the end of the full buffer and is left out, as is everything when
            // `hits` is empty.
            const auto place = std::ranges::upper_bound(hits.first(count), *hit, ComesBefore);
            if (place != hits.end()) {
                count = std::min(count + 1, hits.size());
                std::shift_right(place, hits.begin() + count, 1);
                *place = *hit;
            }
        }
    }
    return hits.first(count);
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    return Overlap(Convex(point), mask);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return Overlap(Convex(center, radius), mask);
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Rect& box, LayerMask mask) {
    const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    return Overlap(Convex(corners), mask);
}

Vec2 Physics::Gravity() {
    return Service<PhysicsWorld>().GetSolver().Gravity();
}

void Physics::SetGravity(Vec2 gravity) {
    Service<PhysicsWorld>().GetSolver().SetGravity(Sane(gravity, "gravity"));
}

}  // namespace engine
