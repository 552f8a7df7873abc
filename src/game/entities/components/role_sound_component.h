#pragma once

#include "game/entities/base_component.h"
#include "game/entities/ground/ground_probe.h"

namespace game {

class RoleController;
class SpacialGround;

/// Knows what a role walks on.
// TODO: footsteps and the sounds of ladders and boxes, by the `SoundMaterial` of each.
class RoleSoundComponent final : public BaseComponent {
public:
    /// Null on an ordinary ground.
    engine::Ref<SpacialGround> GetSpacialGround() const { return _spacialGround; }

private:
    void OnInitializeEvent() override;
    void Update() override;

    engine::Ref<RoleController> _controller;
    GroundProbe _probe{GroundProbe::Reach::FarBelow};
    engine::Ref<SpacialGround> _spacialGround;
};

}  // namespace game
