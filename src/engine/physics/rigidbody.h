#pragma once

#include <optional>

#include "engine/math/affine.h"
#include "engine/object/component.h"
#include "engine/object/types/enum.h"

namespace engine {

enum class BodyType {
    Dynamic,    ///< Falls, is pushed and stops at solid colliders.
    Kinematic,  ///< Moves only as it is told, through everything.
    Static,     ///< Does not move.
};
void DescribeEnum(Enum<BodyType>& type);

/// Moves its object, with the colliders on and below it, in the fixed steps. Writing the transform
/// puts the body there. No body moves by itself faster than 10 units a second.
///
/// Setters throw `std::invalid_argument` for NaN and for absurd values.
class Rigidbody final : public Component {
public:
    /// The angle is in degrees, and is not wrapped.
    struct Pose {
        Vec2 position;
        float angle = 0.0f;

        Affine ToWorld() const;
        bool operator==(const Pose&) const = default;
    };

    static void Describe(Type<Rigidbody>& type);

    BodyType GetBodyType() const { return _bodyType; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return _bodyType == BodyType::Kinematic; }
    /// False makes it dynamic.
    void SetKinematic(bool kinematic);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);

    /// About the share of its speed, or of its spin, that it loses in a second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    bool FreezesRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// An interpolated body is drawn between its last two steps, so that it moves evenly at any
    /// frame rate. Its transform shows that pose from `LateUpdate` until the next frame begins.
    bool Interpolates() const { return _interpolate; }
    void SetInterpolate(bool interpolate) { _interpolate = interpolate; }

    /// Where it really is, whatever interpolation shows.
    Vec2 Position() const;
    /// Puts it there at once, through anything.
    void SetPosition(Vec2 position);

    /// Travels there during the next step; a dynamic body stops at what is in its way. For that
    /// step its velocity has no effect, and is kept.
    void MovePosition(Vec2 position);

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity);
    /// In degrees a second, counter-clockwise.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float velocity);

    /// Pushes a dynamic body throughout the next step.
    void AddForce(Vec2 force);
    /// Changes a dynamic body's velocity at once.
    void AddImpulse(Vec2 impulse);

private:
    friend class PhysicsWorld;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;
    void Reconfigure();

    Pose TransformPose() const;

    /// Takes over whatever others have written to the transform since it was last shown.
    void FollowTransform();

    /// Puts the transform that far from the pose before the last step to the present one.
    void Show(float progress);

    BodyType _bodyType = BodyType::Dynamic;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _interpolate = true;

    bool _simulated = false;
    Vec2 _velocity;
    float _angularVelocity = 0.0f;
    Vec2 _force;
    std::optional<Vec2> _destination;

    Pose _pose;
    Pose _previousPose;
    Pose _shownPose;
    Pose _shownTransform;  ///< `_shownPose` as the transform gave it back, rounded.
};

}  // namespace engine
