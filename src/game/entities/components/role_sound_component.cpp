#include "game/entities/components/role_sound_component.h"

#include "game/entities/components/physic_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/role_controller.h"

namespace game {

void RoleSoundComponent::OnInitializeEvent() {
    _controller = EntityCom().GetComponentFast<RoleController>();
}

void RoleSoundComponent::Update() {
    if (_controller && _probe.Update(*_controller->PhysicCom->Collider())) {
        const auto ground = _probe.Ground();
        _spacialGround = ground ? ground->GetComponent<SpacialGround>() : nullptr;
    }
}

}  // namespace game
