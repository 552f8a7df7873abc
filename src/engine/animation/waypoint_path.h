#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

/// A smooth way through its object's children, in their order.
class WaypointPath final : public Component {
public:
    static void Describe(Type<WaypointPath>& type);

    /// Where the children are in the world.
    std::vector<Vec3> Waypoints() const;

    /// Points along the curve in the world, from the first waypoint to the last and through all.
    std::vector<Vec3> CurvedPoints() const;

private:
    std::string FindMistake() const;

    int _pointsPerLeg = 10;
};

}  // namespace engine
