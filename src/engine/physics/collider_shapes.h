#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Sizes and points are in the object's local units.

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void AddPieces(const Affine& space, std::vector<Convex>& pieces) const override;

    Vec2 _size{1.0f};
};

/// It stays round: the larger of the object's two scales counts.
class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void AddPieces(const Affine& space, std::vector<Convex>& pieces) const override;

    float _radius = 0.5f;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

private:
    void AddPieces(const Affine& space, std::vector<Convex>& pieces) const override;

    Vec2 _size{0.5f, 1.0f};
};

/// An open line through its points, without thickness and solid from both sides.
class EdgeCollider final : public Collider {
public:
    static void Describe(Type<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

private:
    void AddPieces(const Affine& space, std::vector<Convex>& pieces) const override;
    std::string FindMistake() const;

    std::vector<Vec2> _points;
};

/// The area inside its points. It may be concave, but must not cross itself.
class PolygonCollider final : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    /// With the offset and the transform applied.
    std::vector<Vec2> WorldPoints() const;

private:
    void AddPieces(const Affine& space, std::vector<Convex>& pieces) const override;
    std::string FindMistake() const;

    std::vector<Vec2> _points;
    std::vector<Convex> _localPieces;
};

}  // namespace engine
