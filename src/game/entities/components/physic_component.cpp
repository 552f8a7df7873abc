/*
 * Turns the wanted velocity into the rigidbody's velocity at each physics step, then adjusts
 * gravity and speeds to the slope. The speeds in PropertyComponent are overwritten at each step
 * from the level-ground values kept here. Sleep and gravity settings act through the gravity
 * scale, and a scale of zero also turns the slope handling off.
 */
#include "game/entities/components/physic_component.h"

#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/property_component.h"
#include "game/entities/entity_component.h"

namespace game {

namespace {

bool IsGround(const engine::Collider& collider) {
    return collider.Owner().Tag() == physics::kGroundTag;
}

}  // namespace

void DescribeEnum(engine::Enum<PhysicComponent::ModeEnum>& type) {
    type.Sequence({"Normal", "Manual"});
}

void PhysicComponent::Describe(engine::Type<PhysicComponent>& type) {
    type.Field("_mode", &PhysicComponent::_mode)
        .Field("CheckLayer", &PhysicComponent::CheckLayer)
        .Field("_useGravity", &PhysicComponent::_useGravity)
        .Field("_isSleep", &PhysicComponent::_isSleep);
}

void PhysicComponent::Awake() {
    BaseComponent::Awake();
    EntityComponent& entity = EntityCom();
    _rigidbody = entity.GetComponentFast<engine::Rigidbody>(true);
    // This makes sure that there is a collider for the lookup by base type that follows.
    entity.GetComponentFast<engine::CapsuleCollider>(true);
    _collider = entity.GetComponentFast<engine::Collider>();
    _Model = ModelComponent::Of(entity).Model();
    _property = entity.GetComponentFast<PropertyComponent>(true);
    // These copies are the base for ScaleSpeeds. Scaling the property's own value instead would
    // compound: 0.5 at a factor of 0.7 gives 0.35, then 0.245 a step later.
    PCMovespeed = _property->MoveSpeed();
    PCRunspeed = _property->RunSpeed();
    PCD = _property->DownhillSpeed();
    _rigidbody->SetFreezeRotation(true);
    // A mode set before waking has only been stored, as there was no rigidbody yet; here it takes
    // effect.
    SetKinematic(_mode == ModeEnum::Manual);
}

void PhysicComponent::SetSleep(bool sleep) {
    if (std::exchange(_isSleep, sleep) != sleep) {
        ApplyGravity();
    }
}

void PhysicComponent::SetUseGravity(bool useGravity) {
    if (std::exchange(_useGravity, useGravity) != useGravity) {
        ApplyGravity();
    }
}

void PhysicComponent::SetKinematic(bool kinematic) {
    if (_rigidbody) {
        _rigidbody->SetKinematic(kinematic);
    }
}

void PhysicComponent::SetMode(ModeEnum mode) {
    if (std::exchange(_mode, mode) != mode) {
        SetKinematic(mode == ModeEnum::Manual);
    }
}

engine::Vec3 PhysicComponent::Position() const {
    return _rigidbody ? engine::Vec3(_rigidbody->Position(), 0.0f) : GetTransform().Position();
}

void PhysicComponent::FixedUpdate() {
    ApplyForce();
    ScaleSpeeds(1.0f);
    // The speeds are back at their level values by now, so a slowdown lasts only while the slope
    // does. A body without gravity must skip the slope check, which would set the scale to 0.2 or
    // 1 and give it weight again.
    if (_rigidbody->GravityScale() != 0.0f) {
        AdaptToSlope();
    }
}

void PhysicComponent::OnCollisionEnter(const engine::Collision& collision) {
    if (IsGround(collision.other)) {
        // A count, not a flag: stepping from one ground to the next may touch both, and leaving
        // the first still leaves 1.
        ++_enterCount;
    }
}

void PhysicComponent::OnCollisionExit(const engine::Collision& collision) {
    if (IsGround(collision.other)) {
        --_enterCount;
    }
}

void PhysicComponent::ApplyForce() {
    constexpr float kLeastSquaredForce = 1e-10f;
    engine::Vec2 velocity = glm::dot(_force, _force) < kLeastSquaredForce ? engine::Vec2() : _force;
    if (_useGravity) {
        // The body's own vertical speed is kept, so that falling builds up instead of being reset
        // at each step.
        velocity.y = _rigidbody->Velocity().y;
    }
    _rigidbody->SetVelocity(velocity);
}

void PhysicComponent::ApplyGravity() {
    if (_rigidbody) {
        _rigidbody->SetGravityScale(_useGravity && !_isSleep ? 1.0f : 0.0f);
    }
}

void PhysicComponent::ScaleSpeeds(float factor) {
    _property->ChangeMoveSpeed(factor * PCMovespeed);
    _property->ChangeRunSpeed(factor * PCRunspeed);
}

void PhysicComponent::AdaptToSlope() {
    constexpr float kProbeHeight = 0.01f;
    constexpr float kReachAhead = 0.3f;
    constexpr float kReachBehind = 0.06f;
    constexpr float kUphillGravity = 0.2f;

    // Raised a little, so that the level rays do not run at the very height of the feet.
    const engine::Vec2 feet =
        engine::Vec2(GetTransform().Position()) + engine::Vec2(0, kProbeHeight);
    const bool facesRight = !_Model || _Model->GetTransform().LocalScale().x > 0.0f;
    const engine::Vec2 ahead(facesRight ? 1.0f : -1.0f, 0.0f);
    // Ground within reach ahead means the way is up. It is tested first and returns, so the
    // downhill factor is not applied as well.
    if (engine::Physics::Raycast(feet, ahead, kReachAhead, CheckLayer)) {
        _rigidbody->SetGravityScale(kUphillGravity);
        return;
    }
    if (engine::Physics::Raycast(feet, -ahead, kReachBehind, CheckLayer)) {
        ScaleSpeeds(PCD);
    }
    // This also undoes the lighter gravity left from an uphill step.
    _rigidbody->SetGravityScale(1.0f);
}

}  // namespace game
