#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An axis-aligned rectangle. Templates write it as `[x, y, width, height]`.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromSize(center - size * 0.5f, size); }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at the given fractions of the width and the height.
    Vec2 PointAt(Vec2 fractions) const { return min + Size() * fractions; }

    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return other.min.x < max.x && other.max.x > min.x && other.min.y < max.y &&
               other.max.y > min.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
