#pragma once

#include "engine/math/rect.h"
#include "engine/object/types/enum.h"
#include "engine/object/types/reader.h"

namespace engine {

/// Indexes a vector.
enum Axis { kHorizontal, kVertical };
constexpr std::array kBothAxes{kHorizontal, kVertical};

constexpr Axis Across(Axis axis) {
    return axis == kHorizontal ? kVertical : kHorizontal;
}

void DescribeEnum(Enum<Axis>& type);

/// Where a rectangle hangs in its parent's, as fractions from the bottom left. Along an axis on
/// which the two differ, it stretches with the parent.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Stretch() { return {Vec2(0.0f), Vec2(1.0f)}; }

    bool Stretches(Axis axis) const { return min[axis] != max[axis]; }
    bool operator==(const Anchors&) const = default;
};

/// A name such as `TopLeft` or `StretchBottom`, a point `[x, y]`, or `[minX, minY, maxX, maxY]`.
template <>
struct Codec<Anchors> {
    static void Read(Reader& reader, const Node& node, Anchors& anchors);
};

/// Distances inward from the sides of a rectangle.
struct Insets {
    Vec2 low;   ///< Left and bottom.
    Vec2 high;  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
    bool operator==(const Insets&) const = default;
};

/// One number for all sides, `[horizontal, vertical]`, or `[left, bottom, right, top]`.
template <>
struct Codec<Insets> {
    static void Read(Reader& reader, const Node& node, Insets& insets);
};

}  // namespace engine
