/*
 * Works out lengths and offsets for rows, columns and grids, which the base class turns into
 * rectangles through PlaceItem. A line treats the axis it runs along and the one across it
 * differently, while a grid uses one formula for both. Measure serves both the base class, when
 * the group's preferred length is asked for, and the placing code, when it aligns the block of
 * children.
 */
#include "engine/ui/layout/layout_groups.h"

#include "engine/object/describe.h"

namespace engine {

namespace {

float FlexibleShare(const RectTransform& item) {
    const auto* element = FindEnabled<LayoutElement>(item.Owner());
    return element ? std::max(element->Flexible(), 0.0f) : 0.0f;
}

}  // namespace

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LineLayout::_spacing, &LineLayout::Invalidate)
        .Field("stretch", &LineLayout::_stretch, &LineLayout::Invalidate);
}

float LineLayout::Measure(const Items& items, Axis axis) const {
    float sum = 0.0f;
    float longest = 0.0f;
    for (const RectTransform* item : items) {
        const float length = LengthOf(*item, axis);
        // Spacing goes only between items: three of 50 with a spacing of 10 take 170.
        sum += length + (item == items.front() ? 0.0f : _spacing);
        longest = std::max(longest, length);
    }
    return axis == _along ? sum : longest;
}

void LineLayout::Place(const Items& items, Axis axis) {
    if (axis == _along) {
        PlaceAlong(items);
    } else {
        PlaceAcross(items);
    }
}

void LineLayout::PlaceAlong(const Items& items) {
    float shares = 0.0f;
    for (const RectTransform* item : items) {
        shares += FlexibleShare(*item);
    }
    const float taken = Measure(items, _along);
    // Only flexible items absorb spare room. With a room of 300, two items of 50, a spacing of 10
    // and shares of 1 and 3, 190 is spare and the lengths become 97.5 and 192.5. The block then
    // fills the room, so alignment has no effect.
    const float spare = shares > 0.0f ? std::max(Room(_along) - taken, 0.0f) : 0.0f;
    const float perShare = shares > 0.0f ? spare / shares : 0.0f;

    float offset = AlignedOffset(_along, taken + spare);
    for (RectTransform* item : items) {
        const float length = LengthOf(*item, _along) + perShare * FlexibleShare(*item);
        PlaceItem(*item, _along, offset, length);
        offset += length + _spacing;
    }
}

void LineLayout::PlaceAcross(const Items& items) {
    const Axis axis = Across(_along);
    for (RectTransform* item : items) {
        const float length = _stretch ? Room(axis) : LengthOf(*item, axis);
        PlaceItem(*item, axis, AlignedOffset(axis, length), length);
    }
}

float LineLayout::LengthOf(const RectTransform& item, Axis axis) const {
    // A length that comes from this object must not count as the item's own, or it would never
    // shrink again.
    const bool isHandedOut = item.GetAnchors().Stretches(axis) ||
                             (axis == _along ? FlexibleShare(item) > 0.0f : _stretch);
    return FindPreferredLength(item.Owner(), axis).value_or(isHandedOut ? 0.0f : item.Size()[axis]);
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize, &GridLayout::Invalidate)
        .Field("spacing", &GridLayout::_spacing, &GridLayout::Invalidate)
        .Field("columns", &GridLayout::_columns, &GridLayout::Invalidate);
}

float GridLayout::Measure(const Items& items, Axis axis) const {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnCount();
    const int cells =
        axis == kHorizontal ? std::min(count, columns) : CeilToInt(float(count) / columns);
    // No items must give 0, as the formula would yield a negative spacing.
    return cells == 0 ? 0.0f : cells * _cellSize[axis] + (cells - 1) * _spacing[axis];
}

void GridLayout::Place(const Items& items, Axis axis) {
    const int columns = ColumnCount();
    const float start = AlignedOffset(axis, Measure(items, axis));
    for (int i = 0; i < std::ssize(items); ++i) {
        const int cell = axis == kHorizontal ? i % columns : i / columns;
        PlaceItem(*items[i], axis, start + cell * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    constexpr float kSlack = 0.01f;
    if (_columns > 0) {
        return _columns;
    }
    // Three cells have two gaps, so one spacing is added before dividing: a room of 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from dropping the last
    // column, and the lower bound of 1 keeps Place from dividing by zero.
    const float room = Room(kHorizontal) + _spacing.x + kSlack;
    return std::max(FloorToInt(room / (_cellSize.x + _spacing.x)), 1);
}

}  // namespace engine
