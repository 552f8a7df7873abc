/*
 * Finds the topmost object that a change can affect and has it laid out, either queued with the
 * UiUpdater or at once. LayOutNow fits and arranges that root one axis at a time, and each group
 * passes the same axis on to the groups among its items. Preferred lengths travel the other way,
 * from the content up to the fitter or the outer group.
 */
#include "engine/ui/layout/auto_layout.h"

#include "engine/object/describe.h"
#include "engine/ui/ui_updater.h"

namespace engine {

namespace {

bool IsIgnored(const SceneObject& object) {
    const auto* element = FindEnabled<LayoutElement>(object);
    return element && element->IsIgnored();
}

/// The topmost object whose layout depends on this one's.
SceneObject& LayoutRoot(SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    // An ignored object is its own root, as is one whose parent has no enabled group, even if that
    // parent has a fitter.
    const bool isPlaced = parent && FindEnabled<LayoutGroup>(*parent) && !IsIgnored(object);
    return isPlaced ? LayoutRoot(*parent) : object;
}

}  // namespace

std::optional<float> FindPreferredLength(const SceneObject& object, Axis axis) {
    const auto* element = FindEnabled<LayoutElement>(object);
    // Each axis is decided separately: an element that sets just a width leaves the height to the
    // content.
    if (element && element->PreferredLength(axis)) {
        return element->PreferredLength(axis);
    }
    if (const auto* content = FindEnabled<Measurable>(object)) {
        return content->PreferredLength(axis);
    }
    return std::nullopt;
}

void InvalidateLayout(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    SceneObject& root = LayoutRoot(object);
    if (FindEnabled<LayoutGroup>(root) || FindEnabled<SizeFitter>(root)) {
        Service<UiUpdater>().QueueLayout(root);
    }
}

void LayOutNow(SceneObject& object) {
    SceneObject& root = LayoutRoot(object);
    for (const Axis axis : kBothAxes) {
        // The fitter goes first, because Arrange divides up the size that it sets.
        if (auto* fitter = FindEnabled<SizeFitter>(root)) {
            fitter->Fit(axis);
        }
        if (auto* group = FindEnabled<LayoutGroup>(root)) {
            group->Arrange(axis);
        }
    }
}

void LayoutComponent::Invalidate() {
    InvalidateLayout(Owner());
    // An element that has just become ignored no longer leads up to its group.
    if (const Ref<SceneObject> parent = Owner().Parent()) {
        InvalidateLayout(*parent);
    }
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("width", &LayoutElement::_width, &LayoutElement::Invalidate)
        .Field("height", &LayoutElement::_height, &LayoutElement::Invalidate)
        .Field("flexible", &LayoutElement::_flexible, &LayoutElement::Invalidate)
        .Field("ignored", &LayoutElement::_ignored, &LayoutElement::Invalidate);
}

void LayoutElement::SetPreferredWidth(std::optional<float> width) {
    if (std::exchange(_width, width) != width) {
        Invalidate();
    }
}

void LayoutElement::SetPreferredHeight(std::optional<float> height) {
    if (std::exchange(_height, height) != height) {
        Invalidate();
    }
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field("width", &SizeFitter::_width, &SizeFitter::Invalidate)
        .Field("height", &SizeFitter::_height, &SizeFitter::Invalidate);
}

void SizeFitter::Fit(Axis axis) {
    if (!(axis == kHorizontal ? _width : _height)) {
        return;
    }
    if (const std::optional<float> length = FindPreferredLength(Owner(), axis)) {
        GetRectTransform().SetLength(axis, *length);
    }
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding, &LayoutGroup::Invalidate)
        .Field("alignment", &LayoutGroup::_alignment, &LayoutGroup::Invalidate);
}

void LayoutGroup::Arrange(Axis axis) {
    const Items items = CollectItems();
    // The group's own items are sized before the inner groups run, since those take their room
    // from the size just given.
    Place(items, axis);
    for (const RectTransform* item : items) {
        if (auto* inner = FindEnabled<LayoutGroup>(item->Owner())) {
            inner->Arrange(axis);
        }
    }
}

float LayoutGroup::Room(Axis axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

float LayoutGroup::AlignedOffset(Axis axis, float length) const {
    // Alignment counts y from the bottom but offsets count from the top, hence the flip. With a
    // room of 200, a length of 80 and a y of 0.5 the offset is 60. Content longer than the room
    // gets a negative offset when the share is above 0.
    const float share = axis == kHorizontal ? _alignment.min.x : 1.0f - _alignment.min.y;
    return (Room(axis) - length) * share;
}

void LayoutGroup::PlaceItem(RectTransform& item, Axis axis, float offset, float length) const {
    const Rect inner = _padding.Shrink(GetRectTransform().LocalRect());
    // The length must be set before the edge is placed, because resizing moves the edges about the
    // pivot. Vertically, an inner top of 100, an offset of 10 and a length of 30 put the low edge
    // at 60.
    item.SetLength(axis, length);
    item.PlaceLowEdge(axis,
                      axis == kHorizontal ? inner.min.x + offset : inner.max.y - offset - length);
}

float LayoutGroup::PreferredLength(Axis axis) const {
    return Measure(CollectItems(), axis) + _padding.Total()[axis];
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
        // Measuring and placing share this filter, so they agree on which children count.
        if (rect && child->IsActiveSelf() && !child->IsDoomed() && !IsIgnored(*child)) {
            items.push_back(rect.Get());
        }
    }
    return items;
}

}  // namespace engine
