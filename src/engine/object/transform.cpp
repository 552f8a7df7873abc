#include "engine/object/transform.h"

#include "engine/object/describe.h"

namespace engine {
namespace {

/// Under a parent that is scaled to nothing, any local value will do: the old one stays.
float Unscale(float world, float parentScale, float current) {
    return std::isnormal(parentScale) ? world / parentScale : current;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    using SetVec3 = void (Transform::*)(Vec3);
    type.Property("position", &Transform::LocalPosition, SetVec3{&Transform::SetLocalPosition})
        .Property("eulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("rotation", &Transform::LocalAngle, &Transform::SetLocalAngle)
        .Property("scale", &Transform::LocalScale, SetVec3{&Transform::SetLocalScale});
}

void Transform::SetLocalAngle(float degrees) {
    _angles.z = NormalizeAngle(degrees);
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    _angles = {NormalizeAngle(degrees.x), NormalizeAngle(degrees.y), NormalizeAngle(degrees.z)};
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

Vec3 Transform::Position() const {
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _worldZ};
}

void Transform::SetPosition(Vec3 position) {
    _position.z = _parent ? position.z - _parent->Position().z : position.z;
    SetPosition(Vec2(position));
}

void Transform::SetPosition(Vec2 position) {
    if (!_parent) {
        SetLocalPosition(position);
    } else if (std::isnormal(_parent->LocalToWorld().Determinant())) {
        SetLocalPosition(_parent->InverseTransformPoint(position));
    } else {
        Invalidate();
    }
}

void Transform::Translate(Vec2 offset) {
    const Vec2 local = _parent ? _parent->LocalToWorld().Inverse().TransformVector(offset) : offset;
    SetLocalPosition(Vec2(_position) + local);
}

float Transform::Angle() const {
    return NormalizeAngle((_parent ? _parent->Angle() : 0.0f) + TurnDirection() * _angles.z);
}

void Transform::SetAngle(float degrees) {
    SetLocalAngle(TurnDirection() * (degrees - (_parent ? _parent->Angle() : 0.0f)));
}

Vec3 Transform::WorldScale() const {
    const Vec3 own = _scale * Vec3(Foreshortening(), 1.0f);
    return _parent ? _parent->WorldScale() * own : own;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Affine& toWorld = LocalToWorld();
    return toWorld.Inverse().TransformVector(world - toWorld.origin);
}

void Transform::InvalidateSubtree() {
    _stale = true;
    SceneObject& owner = Owner();
    if (_observed) {
        owner.Notify(&Component::OnTransformChanged);
    }
    for (const auto& child : owner._children) {
        child->GetTransform().Invalidate();
    }
}

void Transform::Refresh() const {
    _world = LocalToParent();
    _worldZ = _position.z;
    if (_parent) {
        _world = _parent->LocalToWorld() * _world;
        _worldZ += _parent->_worldZ;
    }
    _stale = false;
}

Affine Transform::LocalToParent() const {
    Affine local{{_scale.x, 0.0f}, {0.0f, _scale.y}};
    if (_angles.z != 0.0f) {
        const Vec2 right = Rotated({1.0f, 0.0f}, _angles.z);
        local = Affine{right, {-right.y, right.x}} * local;
    }
    if (_angles.x != 0.0f || _angles.y != 0.0f) {
        const Vec2 shortened = Foreshortening();
        local = Affine{{shortened.x, 0.0f}, {0.0f, shortened.y}} * local;
    }
    local.origin = _position;
    return local;
}

Vec2 Transform::Foreshortening() const {
    if (_angles.x == 0.0f && _angles.y == 0.0f) {
        return Vec2(1.0f);
    }
    return {std::cos(_angles.y * kDegreesToRadians), std::cos(_angles.x * kDegreesToRadians)};
}

float Transform::TurnDirection() const {
    const Vec2 above = Foreshortening() * (_parent ? Vec2(_parent->WorldScale()) : Vec2(1.0f));
    return Sign(above.x) * Sign(above.y);
}

void Transform::SetWorldPose(Vec3 position, float angle, Vec3 scale) {
    const Vec3 above =
        Vec3(Foreshortening(), 1.0f) * (_parent ? _parent->WorldScale() : Vec3(1.0f));
    _scale = {Unscale(scale.x, above.x, _scale.x), Unscale(scale.y, above.y, _scale.y),
              Unscale(scale.z, above.z, _scale.z)};
    SetAngle(angle);
    SetPosition(position);
}

}  // namespace engine
