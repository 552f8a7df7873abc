/*
 * Inverts an affine map by dividing its swapped axes by the determinant.
 */
#include "engine/math/affine.h"

namespace engine {

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // Also refuses subnormal, infinite and NaN determinants.
    if (!std::isnormal(determinant)) {
        return {Vec2(), Vec2(), Vec2()};
    }
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    inverse.origin = -inverse.TransformVector(origin);
    return inverse;
}

}  // namespace engine
