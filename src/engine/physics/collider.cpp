#include "engine/physics/collider.h"

#include "engine/object/describe.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/sanity.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::_offset, &Collider::OnShapeChanged)
        .Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("oneWay", &Collider::IsOneWay, &Collider::SetOneWay)
        .Property("friction", &Collider::Friction, &Collider::SetFriction)
        .Property("bounciness", &Collider::Bounciness, &Collider::SetBounciness);
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    OnShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    _trigger = trigger;
    Refit();
}

void Collider::SetOneWay(bool oneWay) {
    _oneWay = oneWay;
    Refit();
}

void Collider::SetFriction(float friction) {
    _friction = Within(friction, 0.0f, kLargestValue, "friction");
    Refit();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = Within(bounciness, 0.0f, 1.0f, "bounciness");
    Refit();
}

Ref<Rigidbody> Collider::Body() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        if (const auto body = object->GetComponent<Rigidbody>(); body && body->IsEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    if (Ignores(other) == ignore) {
        return;
    }
    const auto note = [ignore](Collider& self, Ref<Collider> partner) {
        std::erase_if(self._ignored, [&](const Ref<Collider>& it) { return !it || it == partner; });
        if (ignore) {
            self._ignored.push_back(partner);
        }
    };
    note(*this, other);
    note(other, *this);
    Refit();
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(_ignored, &other, &Ref<Collider>::Get) != _ignored.end();
}

bool Collider::IsTouching(const Collider& other) const {
    return _record && Service<PhysicsWorld>().Touches().AreTouching(*this, other);
}

Rect Collider::Bounds() const {
    const std::vector<Convex>& pieces = Pieces();
    if (pieces.empty()) {
        return Rect::FromSize(GetTransform().Position(), Vec2());
    }
    Rect bounds = pieces.front().Bounds();
    for (const Convex& piece : std::span(pieces).subspan(1)) {
        bounds = bounds.Union(piece.Bounds());
    }
    return bounds;
}

bool Collider::Contains(Vec2 point) const {
    return SeparationFrom(Convex(point)).distance <= 0.0f;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    if (Pieces().empty()) {
        return GetTransform().Position();
    }
    const Separation separation = SeparationFrom(Convex(point));
    return point - separation.normal * std::max(0.0f, separation.distance);
}

float Collider::DistanceTo(const Collider& other) const {
    float distance = std::numeric_limits<float>::infinity();
    for (const Convex& piece : other.Pieces()) {
        distance = std::min(distance, SeparationFrom(piece).distance);
    }
    return distance;
}

Separation Collider::SeparationFrom(const Convex& shape) const {
    Separation nearest{std::numeric_limits<float>::infinity(), {}};
    for (const Convex& piece : Pieces()) {
        if (const Separation it = SeparationOf(piece, shape); it.distance < nearest.distance) {
            nearest = it;
        }
    }
    return nearest;
}

const std::vector<Convex>& Collider::Pieces() const {
    if (const Affine& toWorld = GetTransform().LocalToWorld(); _piecesSpace != toWorld) {
        _pieces = PiecesIn(toWorld);
        _piecesSpace = toWorld;
    }
    return _pieces;
}

std::vector<Convex> Collider::PiecesIn(const Affine& space) const {
    std::vector<Convex> pieces;
    AddPieces(space * Affine{.origin = _offset}, pieces);
    std::erase_if(pieces, [](const Convex& piece) {
        return !IsSane(Vec2(piece.Radius())) || !std::ranges::all_of(piece.Core(), IsSane);
    });
    return pieces;
}

void Collider::OnShapeChanged() {
    _piecesSpace.reset();
    Refit();
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
}

void Collider::OnTransformChanged() {
    if (_record) {
        Service<PhysicsWorld>().NoteMove(*_record);
    }
}

void Collider::Refit() {
    if (_record) {
        Service<PhysicsWorld>().NoteChange(*_record);
    }
}

}  // namespace engine
