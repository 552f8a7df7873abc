#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

/// Keeps the view of the rig beside it within a polygon. Along an axis on which the polygon is
/// smaller than the view, the view is centred on it.
class CameraConfiner final : public Component {
public:
    static void Describe(Type<CameraConfiner>& type);

    /// In the world. No points, or points that enclose nothing, are no bound.
    void SetBound(std::vector<Vec2> polygon) { _bound = std::move(polygon); }
    const std::vector<Vec2>& Bound() const { return _bound; }

    /// The place near `centre` where a view of that size fits.
    Vec2 Confine(Vec2 centre, Vec2 viewSize) const;

private:
    std::vector<Vec2> _bound;
};

}  // namespace engine
