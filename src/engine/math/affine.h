#pragma once

#include "engine/math/rect.h"

namespace engine {

/// Maps one plane into another: where the two axes and the origin land.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    Vec2 TransformVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 TransformPoint(Vec2 p) const { return TransformVector(p) + origin; }

    /// The smallest rectangle around the mapped one.
    Rect TransformBounds(const Rect& rect) const {
        const Vec2 size = glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height();
        return Rect::FromCenter(TransformPoint(rect.Center()), size);
    }

    /// Negative when the map mirrors.
    float Determinant() const { return Cross(xAxis, yAxis); }

    /// A map that flattens the plane has no inverse; the result then maps everything to zero.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {TransformVector(inner.xAxis), TransformVector(inner.yAxis),
                TransformPoint(inner.origin)};
    }

    bool operator==(const Affine&) const = default;
};

}  // namespace engine
