#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"

namespace engine {
class Animator;
class ParticleSystem;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class Test_RandomFlightControl;

/// A bird of the scenery: it walks to and fro between two borders, rests and pecks, and takes
/// flight when the player comes near. Its art faces left at x scale 1.
class BirdActionControl final : public engine::Component, public engine::TriggerListener {
public:
    enum class BirdState { Move, Rest, FlyUp, FlyBack };

    static void Describe(engine::Type<BirdActionControl>& type);

    BirdState State() const { return _BirdState; }
    bool IsSafeNow() const { return IsSafe; }
    bool IsInHighPoint() const { return InHighPoint; }
    void SetInHighPoint(bool high) { InHighPoint = high; }
    bool IsHighPointStatic() const { return HighPointStatic; }
    engine::Ref<engine::Transform> Main() const { return BirdMain; }
    engine::Vec3 Target() const { return MoveTarget; }

    /// Takes off, away from whatever is at `from`.
    void Startle(engine::Vec2 from);
    /// Sets off on a flight that the flight component has laid.
    void StartFlying();
    /// Back on its feet after a flight, with new timers.
    void Alight();
    /// A new walking target: 1 to the left, 2 to the right, 0 either.
    void NewTarget(int side);

private:
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Vec3 Position() const;
    float BorderWidth() const;
    void AvoidanceCheck();
    void AutomaticAction();
    void Walk();
    void Rest();
    void Arrive();
    void Face(bool right);
    void TakeStaticFacing();
    void CheckBack();
    bool IsHeldStill() const;

    engine::Ref<Test_RandomFlightControl> _RandomFlightControl;
    std::optional<engine::CastHit> hit;
    engine::LayerMask PlayerLayer = 0;
    engine::Ref<engine::Transform> BirdMain;
    engine::Ref<engine::Transform> BirdSprite;
    engine::Ref<engine::Animator> _BirdAnimator;
    engine::Ref<engine::Transform> LeftBorderSet;
    engine::Ref<engine::Transform> RightBorderSet;
    bool IsSafe = true;
    BirdState _BirdState = BirdState::Rest;
    engine::Ref<engine::SceneObject> _Particle;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::Transform> _BackCheckPoint;
    float AvoidanceDistance = 0.0f;
    bool Avoidance = true;
    float MoveSpeed = 3.0f;
    float AutoMoveLow = 0.6f;
    float AutoMoveHigh = 1.0f;
    float RestTimeLow = 2.0f;
    float RestTimeHigh = 3.0f;
    float EatTimeLow = 1.0f;
    float EatTimeHigh = 1.5f;
    float ImmediateEat = 0.5f;
    bool IsStatic = false;
    bool StartIsRightStatic = false;
    bool HighPointStatic = false;
    engine::Vec3 MoveTarget{};
    engine::Vec2 _LastPosition{};
    float _RestTime = 0.0f;
    float _EatTime = 0.0f;
    bool InHighPoint = false;
};

void DescribeEnum(engine::Enum<BirdActionControl::BirdState>& type);

}  // namespace game
