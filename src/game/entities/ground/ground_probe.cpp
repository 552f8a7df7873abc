/*
 * Casts a ray down from a body to find its ground, and reports when the object hit differs from
 * the one stored before.
 */
#include "game/entities/ground/ground_probe.h"

#include "engine/object/clock.h"
#include "engine/physics/physics.h"
#include "game/entities/physics_layers.h"

namespace game {

bool GroundProbe::Update(const engine::Collider& body) {
    constexpr float kSettlingSeconds = 0.2f;
    if (_duration < kSettlingSeconds) {
        _duration += engine::Time::Delta();
        return false;
    }
    const auto ground = Look(body);
    return std::exchange(_curGroundObj, ground) != ground;
}

engine::Ref<engine::SceneObject> GroundProbe::Look(const engine::Collider& body) const {
    constexpr float kBelowFeet = 0.05f;
    constexpr float kFar = 10.0f;
    const engine::Rect bounds = body.Bounds();
    const float quarter = bounds.Size().y / 4.0f;
    const bool isUnderfoot = _reach == Reach::Underfoot;
    // For a body 2 high the quarter is 0.5: underfoot, the ray starts 0.5 below the centre and
    // runs 0.55, ending 0.05 under the feet.
    const auto hit = engine::Physics::Raycast(
        bounds.Center() + engine::Vec2(0.0f, isUnderfoot ? -quarter : quarter), {0.0f, -1.0f},
        isUnderfoot ? quarter + kBelowFeet : kFar, physics::kGroundMask);
    return hit ? &hit->collider->Owner() : nullptr;
}

}  // namespace game
