#pragma once

#include <optional>

#include "engine/object/component.h"
#include "engine/ui/layout/anchors.h"

namespace engine {

/// Gives a UI object a rectangle that hangs in its parent's. Along an axis on which its anchors
/// stretch it spans them less its margins; along any other it has a size of its own.
///
/// The pivot lies at the transform's position, so the anchored, the local and the world position
/// are one place in three measures, and setting any of them moves the object at once.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// The object's own. One that has none is given a stand-in that fills its parent; content that
    /// declares it later has it start from the defaults, as if it had been declared from the first.
    static RectTransform& Of(SceneObject& object);

    const Anchors& GetAnchors() const { return _anchors; }
    /// Keeps the pivot and the anchored position.
    void SetAnchors(const Anchors& anchors);

    /// As fractions of the rectangle. Until it is set, a rectangle that is anchored to an edge has
    /// its pivot on that edge, and any other in its middle.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// How far the pivot lies from where the anchors and the margins alone would put it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    const Insets& Margins() const { return _margins; }
    void SetMargins(const Insets& margins);

    Vec2 Size() const { return _actualSize; }
    float Width() const { return _actualSize.x; }
    float Height() const { return _actualSize.y; }

    /// The pivot stays where it is. Along a stretched axis, the margins give way.
    void SetSize(Vec2 size);
    void SetLength(Axis axis, float length);
    void SetWidth(float width) { SetLength(kHorizontal, width); }
    void SetHeight(float height) { SetLength(kVertical, height); }

    /// In the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return _rect; }
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Moves it along one axis so that its left or bottom edge lies there in the parent's space.
    void PlaceLowEdge(Axis axis, float position);

private:
    void OnFieldsSet() override { Refit(); }
    void OnDeclared() override;
    void OnParentChanged(bool keptWorldPose) override;
    void OnChildrenChanged() override;

    Rect ParentRect() const;

    /// Works out the rectangle anew, keeping the anchored position.
    void Refit();
    void AnnounceNewRect();

    static constexpr float kDefaultSide = 100.0f;

    Anchors _anchors;
    std::optional<Vec2> _pivot;
    Vec2 _size{kDefaultSide};
    Insets _margins;

    Vec2 _actualSize;
    Rect _rect;
    Vec2 _home;      ///< The local position at which the anchored position is zero.
    Vec2 _anchored;  ///< As last set, so that it reads back without rounding.
};

}  // namespace engine
