/*
 * Treats the local values as the truth and rebuilds the world pose only when it is asked for. A
 * setter writes a local value and marks the transform and what lies below it stale; the next
 * `LocalToWorld` calls `Refresh`, which brings the parent up to date first. Setters that take
 * world values turn them into local ones through the parent.
 */
#include "engine/object/transform.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

/// Under a parent that is scaled to nothing, any local value will do: the old one stays.
float Unscale(float world, float parentScale, float current) {
    // World 6 under a parent scale of 2 gives 3. Zero, subnormal, infinite and NaN scales are not
    // normal and keep `current`.
    return std::isnormal(parentScale) ? world / parentScale : current;
}

}  // namespace

static_assert(sizeof(Transform) <= 64, "a transform fills one cache line");

void Transform::Describe(Type<Transform>& type) {
    using SetVec3 = void (Transform::*)(Vec3);
    // The cast picks one overload of the setter. `rotation` is the z of `eulerAngles`, so
    // whichever of the two is set last decides it.
    type.Property("position", &Transform::LocalPosition, SetVec3{&Transform::SetLocalPosition})
        .Property("eulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("rotation", &Transform::LocalAngle, &Transform::SetLocalAngle)
        .Property("scale", &Transform::LocalScale, SetVec3{&Transform::SetLocalScale});
}

void Transform::SetLocalAngle(float degrees) {
    _pose->angles.z = NormalizeAngle(degrees);
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    _pose->angles = {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y),
                     NormalizeAngle(degrees.z)};
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _pose->scale = scale;
    Invalidate();
}

Vec3 Transform::Position() const {
    // This must come before `worldZ` is read, since it is what refreshes a stale pose.
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _pose->worldZ};
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = _pose->parent;
    // Written without invalidating: the `Vec2` overload keeps this z and invalidates on each of
    // its paths.
    _position.z = parent ? position.z - parent->Position().z : position.z;
    SetPosition(Vec2(position));
}

void Transform::SetPosition(Vec2 position) {
    const Transform* parent = _pose->parent;
    if (!parent) {
        SetLocalPosition(position);
    } else if (std::isnormal(parent->LocalToWorld().Determinant())) {
        SetLocalPosition(parent->InverseTransformPoint(position));
    } else {
        // A flattened parent has no inverse, so x and y stay, but z may just have changed.
        Invalidate();
    }
}

void Transform::Translate(Vec2 offset) {
    const Transform* parent = _pose->parent;
    const Vec2 local = parent ? parent->LocalToWorld().Inverse().TransformVector(offset) : offset;
    SetLocalPosition(Vec2(_position) + local);
}

float Transform::Angle() const {
    const Transform* parent = _pose->parent;
    // Under a parent at 30 degrees that is mirrored in x, a local 20 gives 30 - 20 = 10.
    return NormalizeAngle((parent ? parent->Angle() : 0.0f) + TurnDirection() * _pose->angles.z);
}

void Transform::SetAngle(float degrees) {
    const Transform* parent = _pose->parent;
    // The direction is its own inverse, so multiplying undoes `Angle`: -1 * (10 - 30) = 20.
    SetLocalAngle(TurnDirection() * (degrees - (parent ? parent->Angle() : 0.0f)));
}

Vec3 Transform::WorldScale() const {
    const Vec3 own = _pose->scale * Vec3(Foreshortening(), 1.0f);
    return _pose->parent ? _pose->parent->WorldScale() * own : own;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Affine& toWorld = LocalToWorld();
    return toWorld.Inverse().TransformVector(world - toWorld.origin);
}

void Transform::InvalidateSubtree() {
    // Set before anyone is told, so that a callback that reads the world pose gets a rebuilt one.
    // Further moves notify nobody until a read clears the flag.
    _stale = true;
    // So a plain move touches nothing but the transform's own cache line.
    if (!_observed && !_hasChildren) {
        return;
    }
    SceneObject& owner = Owner();
    if (_observed) {
        owner.Notify(&Component::OnTransformChanged);
    }
    for (const auto& child : owner._children) {
        child->GetTransform().Invalidate();
    }
}

void Transform::Refresh() const {
    Pose& pose = *_pose;
    // An upright root, as most things that move are, needs no product of maps.
    if (!pose.parent && pose.angles == Vec3(0.0f)) {
        pose.world = {{pose.scale.x, 0.0f}, {0.0f, pose.scale.y}, Vec2(_position)};
        pose.worldZ = _position.z;
        _stale = false;
        return;
    }
    pose.world = LocalToParent();
    pose.worldZ = _position.z;
    if (pose.parent) {
        // The parent's map goes on the left, as it applies last. The call also refreshes the
        // parent's `worldZ`, which the next line reads directly.
        pose.world = pose.parent->LocalToWorld() * pose.world;
        pose.worldZ += pose.parent->_pose->worldZ;
    }
    _stale = false;
}

// Scales first, then turns about z, then foreshortens. The origin is set last, so that none of
// these moves it.
Affine Transform::LocalToParent() const {
    const Vec3 angles = _pose->angles;
    Affine local{{_pose->scale.x, 0.0f}, {0.0f, _pose->scale.y}};
    if (angles.z != 0.0f) {
        const Vec2 right = Rotated({1.0f, 0.0f}, angles.z);
        local = Affine{right, {-right.y, right.x}} * local;
    }
    if (angles.x != 0.0f || angles.y != 0.0f) {
        const Vec2 shortened = Foreshortening();
        local = Affine{{shortened.x, 0.0f}, {0.0f, shortened.y}} * local;
    }
    local.origin = _position;
    return local;
}

Vec2 Transform::Foreshortening() const {
    const Vec3 angles = _pose->angles;
    if (angles.x == 0.0f && angles.y == 0.0f) {
        return Vec2(1.0f);
    }
    // A turn of 60 degrees about y halves x; one of 180 gives -1, a mirror image.
    return {std::cos(angles.y * kDegreesToRadians), std::cos(angles.x * kDegreesToRadians)};
}

float Transform::TurnDirection() const {
    const Transform* parent = _pose->parent;
    // The object's own flip counts as above, because it is applied after the turn about z.
    const Vec2 above = Foreshortening() * (parent ? Vec2(parent->WorldScale()) : Vec2(1.0f));
    return Sign(above.x) * Sign(above.y);
}

// The scale is written directly; `SetAngle` then invalidates. The turns about x and y stay, so
// their foreshortening is divided out of the scale too.
void Transform::SetWorldPose(Vec3 position, float angle, Vec3 scale) {
    const Transform* parent = _pose->parent;
    const Vec3 above = Vec3(Foreshortening(), 1.0f) * (parent ? parent->WorldScale() : Vec3(1.0f));
    Vec3& own = _pose->scale;
    own = {Unscale(scale.x, above.x, own.x), Unscale(scale.y, above.y, own.y),
           Unscale(scale.z, above.z, own.z)};
    SetAngle(angle);
    SetPosition(position);
}

}  // namespace engine
