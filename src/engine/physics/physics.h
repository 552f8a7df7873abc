#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"

namespace engine {

/// Where a ray or a moving circle meets a collider.
struct CastHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;            ///< Out of the collider.
    float distance = 0.0f;  ///< How far the ray, or the circle's centre, has gone.
};

/// Questions to the enabled colliders, triggers included, on the layers of a mask. They see every
/// change at once, without waiting for a step. Colliders that tie come oldest first.
class Physics {
public:
    /// The nearest hit. A ray hits a collider that it starts in at its origin, with a normal
    /// against its direction; one without direction can hit nothing else.
    static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                          LayerMask mask = kAllLayers);

    /// Fills `hits` with the nearest hits, one for each collider, and returns that part of it. A
    /// collider that the circle starts in is hit at distance 0, at the nearest way out; one that it
    /// merely rests against is hit only by moving into it.
    static std::span<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                         LayerMask mask, std::span<CastHit> hits);

    static std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
    static std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius,
                                                    LayerMask mask = kAllLayers);
    static std::vector<Ref<Collider>> OverlapBox(const Rect& box, LayerMask mask = kAllLayers);

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
};

}  // namespace engine
