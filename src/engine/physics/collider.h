#pragma once

#include <optional>
#include <vector>

#include "engine/math/affine.h"
#include "engine/object/component.h"
#include "engine/physics/geometry/convex.h"

namespace engine {

class Rigidbody;
struct ColliderRecord;

/// A shape that bodies bump into or, as a trigger, that only notices them. It belongs to the
/// nearest `Rigidbody` at or above its object; without one it stands still, wherever its transform
/// is put. collider_shapes.h has the shapes, and contacts.h the notices.
///
/// What it says of its shape is exact at any scale, and holds while it is disabled too.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// Of the shape from the object's origin, in local units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);

    /// A one-way collider holds up what comes down on its top, and lets all else pass.
    bool IsOneWay() const { return _oneWay; }
    void SetOneWay(bool oneWay);

    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);

    /// The nearest enabled one, or null.
    Ref<Rigidbody> Body() const;

    /// The two pass through each other unnoticed until told otherwise, even if disabled meanwhile.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    /// Whether the two have had their enter notice and not yet their exit.
    bool IsTouching(const Collider& other) const;

    // All of these are in the world.

    Rect Bounds() const;
    bool Contains(Vec2 point) const;

    /// A point inside is its own closest point.
    Vec2 ClosestPoint(Vec2 point) const;

    /// Negative while they overlap. Infinite if either has no shape, as an empty polygon has none.
    float DistanceTo(const Collider& other) const;

    /// To another shape, from the nearest of its pieces.
    Separation SeparationFrom(const Convex& shape) const;

    const std::vector<Convex>& Pieces() const;

    /// Its shape as seen through a map from the object's space. There are no pieces if that puts
    /// it absurdly far away.
    std::vector<Convex> PiecesIn(const Affine& space) const;

protected:
    /// `space` takes the offset into account.
    virtual void AddPieces(const Affine& space, std::vector<Convex>& pieces) const = 0;

    void OnShapeChanged();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override { Refit(); }
    void OnLayerChanged() override { Refit(); }

    /// Tells the world that more than its pose has changed.
    void Refit();

    Vec2 _offset;
    bool _trigger = false;
    bool _oneWay = false;
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    std::vector<Ref<Collider>> _ignored;

    mutable std::vector<Convex> _pieces;
    mutable std::optional<Affine> _piecesSpace;  ///< What `_pieces` was made for.
    ColliderRecord* _record = nullptr;           ///< The world's, while it is in the world.
};

}  // namespace engine
