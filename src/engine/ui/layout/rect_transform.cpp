/*
 * Derives a rectangle from the parent's rectangle, the anchors, the margins, the size and the
 * pivot, and keeps the transform's position in step with it. Changes to these lead to Refit, which
 * moves the transform and, when the rectangle itself has changed, refits the children and tells
 * the UI components and the layout. The transform can also be moved directly, so the anchored
 * position is checked against it when read.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/layout/auto_layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchors", &RectTransform::_anchors, &RectTransform::Refit)
        .Field("pivot", &RectTransform::_pivot, &RectTransform::Refit)
        .Field("size", &RectTransform::_size, &RectTransform::Refit)
        .Field("margins", &RectTransform::_margins, &RectTransform::Refit)
        .Property("position", &RectTransform::AnchoredPosition,
                  &RectTransform::SetAnchoredPosition);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const Ref<RectTransform> existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    RectTransform& added = object.AddComponent<RectTransform>();
    added.MarkStandIn();
    added._anchors = Anchors::Stretch();
    added.Refit();
    return added;
}

void RectTransform::OnDeclared() {
    _anchors = {};
    _pivot.reset();
    _size = Vec2(kDefaultSide);
    _margins = {};
    Refit();
    // Refit keeps the old anchored position, so that has to be cleared separately.
    SetAnchoredPosition(Vec2(0.0f));
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    // An unset pivot follows the anchors, so it is fixed here before they change; otherwise going
    // from the left edge to the centre would shift it from 0 to 0.5.
    _pivot = Pivot();
    _anchors = anchors;
    Refit();
}

Vec2 RectTransform::Pivot() const {
    const auto natural = [this](Axis axis) {
        const float anchor = _anchors.min[axis];
        const bool onEdge = !_anchors.Stretches(axis) && (anchor == 0.0f || anchor == 1.0f);
        return onEdge ? anchor : 0.5f;
    };
    return _pivot.value_or(Vec2(natural(kHorizontal), natural(kVertical)));
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refit();
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 local = GetTransform().LocalPosition();
    // The stored value holds only while the transform is where it was last put; after a direct
    // move, the distance from home counts.
    return local == _home + _anchored ? _anchored : local - _home;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchored = position;
    const Vec2 local = _home + _anchored;
    if (local != Vec2(GetTransform().LocalPosition())) {
        GetTransform().SetLocalPosition(local);
    }
}

void RectTransform::SetMargins(const Insets& margins) {
    _margins = margins;
    Refit();
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetLength(Axis axis, float length) {
    constexpr float kRoundingError = 1e-3f;
    _size[axis] = length;
    if (_anchors.Stretches(axis)) {
        // A stretched length is changed through the margins, split by the pivot: going from 200 to
        // 150 adds 25 to each with a pivot of 0.5, or 50 to the high one with a pivot of 0.
        const float surplus = _actualSize[axis] - length;
        if (std::abs(surplus) < kRoundingError) {
            return;
        }
        _margins.low[axis] += surplus * Pivot()[axis];
        _margins.high[axis] += surplus * (1.0f - Pivot()[axis]);
    }
    Refit();
}

Rect RectTransform::WorldBounds() const {
    return GetTransform().LocalToWorld().TransformBounds(_rect);
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& toWorld = GetTransform().LocalToWorld();
    return toWorld.Determinant() != 0.0f && _rect.Contains(toWorld.Inverse().TransformPoint(point));
}

void RectTransform::PlaceLowEdge(Axis axis, float position) {
    Vec2 anchored = AnchoredPosition();
    anchored[axis] = position - _rect.min[axis] - _home[axis];
    SetAnchoredPosition(anchored);
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    // Refit moves the transform to keep the anchored position, so the local position is saved
    // first and put back when the world pose has to stay.
    const Vec2 local = GetTransform().LocalPosition();
    Refit();
    if (keptWorldPose) {
        GetTransform().SetLocalPosition(local);
    }
}

void RectTransform::OnChildrenChanged() {
    InvalidateLayout(Owner());
    Canvas::InvalidateOrderAt(Owner());
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<RectTransform> rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->_rect : Rect{};
}

void RectTransform::Refit() {
    // Must be read before _home changes, as it may be worked out from it.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 pivot = Pivot();
    const Rect parent = ParentRect();
    const Rect span{parent.PointAt(_anchors.min), parent.PointAt(_anchors.max)};
    const Rect stretched = _margins.Shrink(span);
    for (const Axis axis : kBothAxes) {
        const bool stretches = _anchors.Stretches(axis);
        // With a parent from -100 to 100, full stretch, a low margin of 20 and a centred pivot,
        // the span is -80 to 100, home is 10 and the size 180.
        _home[axis] = stretches ? stretched.PointAt(pivot)[axis] : span.min[axis];
        _actualSize[axis] = stretches ? stretched.Size()[axis] : _size[axis];
    }
    SetAnchoredPosition(anchored);

    const Rect rect = Rect::FromSize(-pivot * _actualSize, _actualSize);
    // The rectangle is relative to the pivot, so a mere move changes nothing here and the descent
    // into the children stops.
    if (std::exchange(_rect, rect) != rect) {
        AnnounceNewRect();
    }
}

void RectTransform::AnnounceNewRect() {
    SceneObject& owner = Owner();
    // Children are refitted before this object's components are told, so OnRectChanged comes after
    // their rectangles have followed.
    for (int i = 0; i < owner.ChildCount(); ++i) {
        if (const Ref<RectTransform> child = owner.Child(i).GetComponent<RectTransform>()) {
            child->Refit();
        }
    }
    for (const Ref<UiComponent>& component : owner.GetComponents<UiComponent>()) {
        component->OnRectChanged();
    }
    InvalidateLayout(owner);
}

}  // namespace engine
