#include "engine/physics/collider_shapes.h"

#include "engine/object/describe.h"
#include "engine/physics/geometry/decomposition.h"

namespace engine {

namespace {

Convex Mapped(const Affine& space, std::span<const Vec2> core, float radius = 0.0f) {
    std::array<Vec2, Convex::kMostPoints> points;
    std::ranges::transform(core, points.begin(), [&](Vec2 it) { return space.TransformPoint(it); });
    return Convex(std::span(points).first(core.size()), radius);
}

Vec2 ScaleOf(const Affine& space) {
    return {Length(space.xAxis), Length(space.yAxis)};
}

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    OnShapeChanged();
}

void BoxCollider::AddPieces(const Affine& space, std::vector<Convex>& pieces) const {
    const Vec2 half = _size / 2.0f;
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    pieces.push_back(Mapped(space, corners));
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Property("radius", &CircleCollider::Radius, &CircleCollider::SetRadius);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    OnShapeChanged();
}

void CircleCollider::AddPieces(const Affine& space, std::vector<Convex>& pieces) const {
    const Vec2 scale = ScaleOf(space);
    pieces.emplace_back(space.origin, std::abs(_radius) * std::max(scale.x, scale.y));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Property("size", &CapsuleCollider::Size, &CapsuleCollider::SetSize);
}

void CapsuleCollider::SetSize(Vec2 size) {
    _size = size;
    OnShapeChanged();
}

void CapsuleCollider::AddPieces(const Affine& space, std::vector<Convex>& pieces) const {
    const Vec2 half = glm::abs(_size) * ScaleOf(space) / 2.0f;
    const float radius = std::min(half.x, half.y);
    const Vec2 reach =
        Normalized(space.xAxis) * (half.x - radius) + Normalized(space.yAxis) * (half.y - radius);
    const Vec2 ends[] = {space.origin - reach, space.origin + reach};
    pieces.emplace_back(ends, radius);
}

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
    type.Base<Collider>()
        .Property("points", &EdgeCollider::Points, &EdgeCollider::SetPoints)
        .Check(&EdgeCollider::FindMistake);
}

void EdgeCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    OnShapeChanged();
}

void EdgeCollider::AddPieces(const Affine& space, std::vector<Convex>& pieces) const {
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        pieces.push_back(Mapped(space, std::span(_points).subspan(i, 2)));
    }
}

std::string EdgeCollider::FindMistake() const {
    return _points.size() < 2 ? "an edge needs two points or more" : "";
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>()
        .Property("points", &PolygonCollider::Points, &PolygonCollider::SetPoints)
        .Check(&PolygonCollider::FindMistake);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    _localPieces = Decompose(_points);
    OnShapeChanged();
}

std::vector<Vec2> PolygonCollider::WorldPoints() const {
    std::vector<Vec2> points = _points;
    for (Vec2& point : points) {
        point = GetTransform().TransformPoint(point + Offset());
    }
    return points;
}

void PolygonCollider::AddPieces(const Affine& space, std::vector<Convex>& pieces) const {
    for (const Convex& piece : _localPieces) {
        pieces.push_back(Mapped(space, piece.Core()));
    }
}

std::string PolygonCollider::FindMistake() const {
    constexpr float kTolerance = 1.001f;
    float area = 0.0f;
    for (const Convex& piece : _localPieces) {
        area += SignedArea(piece.Core());
    }
    if (area == 0.0f) {
        return "a polygon needs three points or more that enclose an area";
    }
    return area > std::abs(SignedArea(_points)) * kTolerance ? "the polygon crosses itself" : "";
}

}  // namespace engine
