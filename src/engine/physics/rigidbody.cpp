/*
 * Keeps a body's true pose apart from the one its transform shows. FollowTransform takes a
 * transform that differs from `_shownTransform` as written by others and moves the body there,
 * while Show writes a pose between the last two steps and remembers what the transform gave back.
 * FollowTransform has to come before Show, or a write from outside could be lost. Changes that the
 * world must hear of go through Reconfigure, which does nothing while the body is not simulated.
 */
#include "engine/physics/rigidbody.h"

#include "engine/object/describe.h"
#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/sanity.h"

namespace engine {

void DescribeEnum(Enum<BodyType>& type) {
    type.Sequence({"Dynamic", "Kinematic", "Static"});
}

Affine Rigidbody::Pose::ToWorld() const {
    const Vec2 right = Rotated({1.0f, 0.0f}, angle);
    // The second axis is the first turned a quarter left, so (1, 0) goes with (0, 1).
    return {right, {-right.y, right.x}, position};
}

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Property("type", &Rigidbody::GetBodyType, &Rigidbody::SetBodyType)
        .Property("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Property("gravityScale", &Rigidbody::GravityScale, &Rigidbody::SetGravityScale)
        .Property("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
        .Property("freezeRotation", &Rigidbody::FreezesRotation, &Rigidbody::SetFreezeRotation)
        .Field("interpolate", &Rigidbody::_interpolate);
}

void Rigidbody::SetBodyType(BodyType type) {
    if (std::exchange(_bodyType, type) == type) {
        return;
    }
    // The velocity setters ignore a static body, so whatever speed it had must be cleared here.
    if (type == BodyType::Static) {
        _velocity = Vec2();
        _angularVelocity = 0.0f;
    }
    Reconfigure();
}

void Rigidbody::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

void Rigidbody::SetMass(float mass) {
    // The lower limit keeps the mass above zero, since AddImpulse divides by it.
    constexpr float kLeastMass = 0.0001f;
    _mass = Within(mass, kLeastMass, kLargestValue, "mass");
    Reconfigure();
}

void Rigidbody::SetGravityScale(float scale) {
    _gravityScale = Within(scale, -kLargestValue, kLargestValue, "gravityScale");
}

void Rigidbody::SetDrag(float drag) {
    _drag = Within(drag, 0.0f, kLargestValue, "drag");
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = Within(drag, 0.0f, kLargestValue, "angularDrag");
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Reconfigure();
}

Vec2 Rigidbody::Position() const {
    const Vec2 position = GetTransform().Position();
    const auto axis = [&](int i) {
        // An axis that still reads as it was shown may be interpolated, so the true pose answers
        // for it. One that differs has been written since, and the written value counts.
        const bool isAsShown = _simulated && position[i] == _shownTransform.position[i];
        return isAsShown ? _pose.position[i] : position[i];
    };
    return {axis(0), axis(1)};
}

void Rigidbody::SetPosition(Vec2 position) {
    GetTransform().SetPosition(Sane(position, "a position"));
    // The previous pose jumps along, or interpolation would draw the body sweeping across the gap.
    _pose.position = _previousPose.position = _shownPose.position = position;
    // Read back rather than copied, because the transform may round it, and FollowTransform would
    // take the difference for a new write.
    _shownTransform.position = GetTransform().Position();
    _destination.reset();
}

void Rigidbody::MovePosition(Vec2 position) {
    // Without a step to travel in, the body is put there at once.
    if (_simulated && _bodyType != BodyType::Static) {
        _destination = Sane(position, "a position");
    } else {
        SetPosition(position);
    }
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    if (_bodyType != BodyType::Static) {
        _velocity = Sane(velocity, "a velocity");
    }
}

void Rigidbody::SetAngularVelocity(float velocity) {
    if (_bodyType != BodyType::Static) {
        _angularVelocity = Within(velocity, -kLargestValue, kLargestValue, "an angular velocity");
    }
}

void Rigidbody::AddForce(Vec2 force) {
    if (_simulated && _bodyType == BodyType::Dynamic) {
        // Forces add up: two calls with (1, 0) leave (2, 0).
        _force = Sane(_force + force, "a force");
    }
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (_bodyType == BodyType::Dynamic) {
        // An impulse of 6 on a mass of 2 adds 3 to the velocity.
        SetVelocity(_velocity + impulse / _mass);
    }
}

void Rigidbody::OnEnable() {
    _shownTransform = TransformPose();
    // A transform with absurd values is not taken over, and the body keeps the pose it had.
    if (IsSane(_shownTransform.position) && std::isfinite(_shownTransform.angle)) {
        _pose = _shownTransform;
    }
    _previousPose = _shownPose = _pose;
    // Set before the world is told, because SimulatedBodyOf passes over a body without this flag.
    _simulated = true;
    Service<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    // Takes over late writes, then leaves the transform at the true pose instead of an
    // interpolated one. Velocity survives being disabled, but a pending force or destination does
    // not.
    FollowTransform();
    Show(1.0f);
    _simulated = false;
    _force = Vec2();
    _destination.reset();
    Service<PhysicsWorld>().Remove(*this);
}

void Rigidbody::OnHierarchyChanged() {
    if (_simulated) {
        Service<PhysicsWorld>().NoteNewAncestry();
    }
}

void Rigidbody::Reconfigure() {
    if (_simulated) {
        Service<PhysicsWorld>().NoteChange(*this);
    }
}

Rigidbody::Pose Rigidbody::TransformPose() const {
    return {GetTransform().Position(), GetTransform().Angle()};
}

void Rigidbody::FollowTransform() {
    const Pose written = TransformPose();
    // `_shownTransform` stays as it was, so the next call looks at the transform afresh.
    if (!IsSane(written.position) || !std::isfinite(written.angle)) {
        return;
    }
    // Axis by axis, so that steering x on every frame does not hold up a fall.
    for (const int i : {0, 1}) {
        if (written.position[i] != _shownTransform.position[i]) {
            _pose.position[i] = _previousPose.position[i] = _shownPose.position[i] =
                written.position[i];
        }
    }
    if (written.angle != _shownTransform.angle) {
        // The body's angle is not wrapped, so it is moved by the difference instead of being
        // replaced.
        _pose.angle += DeltaAngle(_pose.angle, written.angle);
        _previousPose.angle = _shownPose.angle = _pose.angle;
    }
    _shownTransform = written;
}

void Rigidbody::Show(float progress) {
    // Halfway from x = 2 to x = 4 shows x = 3.
    const Pose pose{Lerp(_previousPose.position, _pose.position, progress),
                    Lerp(_previousPose.angle, _pose.angle, progress)};
    // A body above this one may just have been shown. It carries all but a dynamic one along.
    const Pose carried = _bodyType == BodyType::Dynamic ? TransformPose() : _shownTransform;
    // A dynamic body that its parent has carried off is put back at its own pose. For the other
    // types `carried` equals `_shownTransform`, so the parent's motion stays in the transform, and
    // the next FollowTransform takes it over as a write.
    const bool moves =
        pose.position != _shownPose.position || carried.position != _shownTransform.position;
    const bool turns = pose.angle != _shownPose.angle || carried.angle != _shownTransform.angle;
    if (moves) {
        GetTransform().SetPosition(pose.position);
        _shownTransform.position = GetTransform().Position();
    }
    if (turns) {
        GetTransform().SetAngle(pose.angle);
        _shownTransform.angle = GetTransform().Angle();
    }
    _shownPose = pose;
}

}  // namespace engine
