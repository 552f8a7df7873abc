#pragma once

#include "engine/math/vector.h"
#include "engine/physics/contacts.h"
#include "game/entities/base_component.h"
#include "game/entities/physics_layers.h"

namespace engine {
class Rigidbody;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class PropertyComponent;

/// Gives a character's body the velocity that its role action wants. It lightens the body on the
/// way up a slope, and slows it on the way down.
class PhysicComponent final : public BaseComponent, public engine::CollisionListener {
public:
    enum class ModeEnum {
        Normal,
        Manual,  ///< The body is kinematic.
    };

    static void Describe(engine::Type<PhysicComponent>& type);

    /// The "force" is the velocity wanted. With gravity on, only its x counts.
    void AddForce(float x, float y) { _force = {x, y}; }
    void StopForce() { _force = {}; }

    bool IsOnGround() const { return _enterCount > 0; }

    /// A body at rest has no weight, so that it does not slide down a slope.
    bool Sleep() const { return _isSleep; }
    void SetSleep(bool sleep);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    void SetKinematic(bool kinematic);
    ModeEnum Mode() const { return _mode; }
    void SetMode(ModeEnum mode);

    engine::Vec3 Position() const;
    engine::Ref<engine::Rigidbody> Rigidbody() const { return _rigidbody; }
    engine::Ref<engine::Collider> Collider() const { return _collider; }

    engine::LayerMask CheckLayer = physics::kGroundMask;  ///< What counts as a slope.
    float PCMovespeed = 0.0f;                             ///< The walking speed on level ground.
    float PCRunspeed = 0.0f;
    float PCD = 0.0f;  ///< The factor on both on the way down.

private:
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void ApplyForce();
    void ApplyGravity();
    void ScaleSpeeds(float factor);
    void AdaptToSlope();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SceneObject> _Model;
    engine::Ref<PropertyComponent> _property;
    engine::Vec2 _force{};
    int _enterCount = 0;  ///< Of the grounds that it touches.
    ModeEnum _mode = ModeEnum::Normal;
    bool _useGravity = true;
    bool _isSleep = true;
};

void DescribeEnum(engine::Enum<PhysicComponent::ModeEnum>& type);

}  // namespace game
