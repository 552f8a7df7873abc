#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/physics/contacts.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A body that bobs on water with little hops. A ball among them is also pushed off by the wave
/// makers near it and hops the more the closer they come; touched by the body that follows the
/// player through the water, it lets the player by for a while.
class WaterWaveGenerator final : public engine::Component, public engine::CollisionListener {
public:
    /// The layer of a ball at rest, and of one that lets the player by.
    static constexpr int kRestingLayer = 19;
    static constexpr int kYieldingLayer = 0;
    static constexpr std::string_view kFollowerName = "PlayerFollowBox";

    static void Describe(engine::Type<WaterWaveGenerator>& type);

    float JumpForceNow() const { return NowJumpForce; }
    float OccurTimeNow() const { return NowOccurTime; }

private:
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Hop();
    void FeelWaveMakers();

    float OccurTime = 0.4f;
    float NowOccurTime = 0.4f;
    float _occurtime = 1.0f;  ///< Until the next hop.
    float jumpForce = 0.003f;
    float NowJumpForce = 0.003f;
    engine::Ref<engine::Rigidbody> rigidbody2DRef;
    bool IsCollBall = false;
    float TransparentTime = 3.0f;
    float _transparenttime = 3.0f;
    std::vector<engine::Ref<engine::Transform>> MainWaveGenerator;
    float _Repulsion = 1.0f;
    float InfluenceRange = 2.0f;
    engine::Curve _FeedbackCurve = engine::Curve::Constant(1.0f);
};

}  // namespace game
