#pragma once

#include "game/entities/base_component.h"
#include "game/entities/ground/ground_probe.h"

namespace game {

class RoleController;
class RoleLayerMaterial;

/// Keeps a role in front of the scenery or behind it, as the marker says that is on the ladder,
/// stairs or jump spot that it uses, or else on its ground. A role that works a device is drawn in
/// front of the other, who may stand close by to watch.
class RoleLayer final : public BaseComponent {
public:
    using Marker = engine::Ref<RoleLayerMaterial>;

    static void Describe(engine::Type<RoleLayer>& type);

    Marker GroundLayer() const { return _groundLayer; }
    void SetGroundLayer(Marker marker);
    Marker OverlapLayer() const { return _overlapLayer; }
    void SetOverlapLayer(Marker marker);

    /// While it is set, a change of ground is noted but not shown.
    void SetDisableFlag(bool flag);

private:
    void OnInitializeEvent() override;
    void Update() override;

    void OverlapBetween(EntityEventList start, EntityEventList end);
    bool IsAtWork() const;
    void Apply();

    int _offset = 0;    ///< Added to the marker's order.
    int _ownOrder = 0;  ///< The template's, for where no marker says.
    bool _atWork = false;
    bool _raised = false;  ///< The order shown is raised for work.
    bool _disableUpdateFlag = false;
    GroundProbe _probe{GroundProbe::Reach::Underfoot};
    Marker _groundLayer;
    Marker _overlapLayer;
    engine::Ref<RoleController> _controller;
};

}  // namespace game
