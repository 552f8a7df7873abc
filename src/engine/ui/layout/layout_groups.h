#pragma once

#include "engine/ui/layout/auto_layout.h"

namespace engine {

/// Sets its children one after another. Each gets its preferred size, or keeps its own if it
/// prefers none.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

protected:
    explicit LineLayout(Axis along) : _along(along) {}

private:
    float Measure(const Items& items, Axis axis) const override;
    void Place(const Items& items, Axis axis) override;
    void PlaceAlong(const Items& items);
    void PlaceAcross(const Items& items);
    float LengthOf(const RectTransform& item, Axis axis) const;

    Axis _along;
    float _spacing = 0.0f;
    bool _stretch = false;  ///< The children fill the line's breadth.
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kHorizontal) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kVertical) {}
};

/// Sets its children in equal cells, row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

private:
    float Measure(const Items& items, Axis axis) const override;
    void Place(const Items& items, Axis axis) override;
    int ColumnCount() const;

    Vec2 _cellSize{100.0f};
    Vec2 _spacing;
    int _columns = 0;  ///< 0 for as many as fit.
};

}  // namespace engine
