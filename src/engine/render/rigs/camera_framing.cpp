#include "engine/render/rigs/camera_framing.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

/// How far a point lies outside a zone around the origin.
Vec2 Beyond(Vec2 point, Vec2 zoneSize) {
    const Vec2 half = glm::abs(zoneSize) * 0.5f;
    return point - glm::clamp(point, -half, half);
}

/// The share of a gap that closes in `seconds`, so that a hundredth is left after `damping`.
float Closed(float damping, float seconds) {
    constexpr float kLeftOver = 0.01f;
    return damping > 0.0f ? 1.0f - std::pow(kLeftOver, seconds / damping) : 1.0f;
}

}  // namespace

void CameraFraming::Describe(Type<CameraFraming>& type) {
    type.Field("trackedOffset", &CameraFraming::trackedOffset)
        .Field("deadZone", &CameraFraming::deadZone)
        .Field("softZone", &CameraFraming::softZone)
        .Field("damping", &CameraFraming::damping)
        .Field("distance", &CameraFraming::distance);
}

void CameraFraming::SnapTo(const Transform& target) const {
    GetTransform().SetPosition(Vec3(Vec2(target.Position() + trackedOffset), -distance));
}

void CameraFraming::Pursue(const Transform& target, Vec2 viewSize, float seconds) const {
    // A gap of less than about a tenth of a pixel closes at once: an easing that never ends would
    // move the picture by fractions of a pixel on every frame, and nothing could be drawn once.
    constexpr float kRestingShare = 1e-4f;
    const Vec2 tracked = target.Position() + trackedOffset;
    Vec2 centre = GetTransform().Position();
    const Vec2 gap = Beyond(tracked - centre, deadZone * viewSize);
    const Vec2 closes{Closed(damping.x, seconds), Closed(damping.y, seconds)};
    centre += gap * glm::mix(closes, Vec2(1.0f),
                             glm::lessThan(glm::abs(gap), glm::abs(viewSize) * kRestingShare));
    centre += Beyond(tracked - centre, glm::max(softZone, deadZone) * viewSize);
    GetTransform().SetPosition(Vec3(centre, -distance));
}

}  // namespace engine
