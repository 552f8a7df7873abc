#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {

/// Makes the rig beside it follow its target. The tracked point moves freely within the dead zone,
/// is pulled back to it softly, and never leaves the soft zone. Zones are fractions of the view.
class CameraFraming final : public Component {
public:
    static void Describe(Type<CameraFraming>& type);

    /// Puts the tracked point in the middle at once.
    void SnapTo(const Transform& target) const;
    void Pursue(const Transform& target, Vec2 viewSize, float seconds) const;

    Vec3 trackedOffset;  ///< From the target to the tracked point, in the world's axes.
    Vec2 deadZone;
    Vec2 softZone{0.8f};
    Vec2 damping{1.0f};      ///< The seconds that it takes to catch up; 0 is at once.
    float distance = 10.0f;  ///< The rig stands at minus this z.
};

}  // namespace engine
