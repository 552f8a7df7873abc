#include "game/entities/components/role_layer.h"

#include "engine/object/describe.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/physic_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/role_controller.h"

namespace game {

void RoleLayer::Describe(engine::Type<RoleLayer>& type) {
    type.Field("_offset", &RoleLayer::_offset);
}

void RoleLayer::SetGroundLayer(Marker marker) {
    if (std::exchange(_groundLayer, marker) != marker && !_disableUpdateFlag) {
        Apply();
    }
}

void RoleLayer::SetOverlapLayer(Marker marker) {
    if (std::exchange(_overlapLayer, marker) != marker) {
        Apply();
    }
}

void RoleLayer::SetDisableFlag(bool flag) {
    _disableUpdateFlag = flag;
    if (!flag) {
        Apply();
    }
}

void RoleLayer::OnInitializeEvent() {
    _controller = EntityCom().GetComponentFast<RoleController>();
    if (_controller) {
        OverlapBetween(EntityEventList::StartLadder, EntityEventList::EndLadder);
        OverlapBetween(EntityEventList::StairsStart, EntityEventList::StairsEnd);
        OverlapBetween(EntityEventList::StartJump, EntityEventList::EndJump);
    }
}

void RoleLayer::Update() {
    if (_controller && _probe.Update(*_controller->PhysicCom->Collider())) {
        const auto ground = _probe.Ground();
        SetGroundLayer(ground ? ground->GetComponent<RoleLayerMaterial>() : nullptr);
    }
}

void RoleLayer::OverlapBetween(EntityEventList start, EntityEventList end) {
    AddEvent(start, [this](const EventParam& param) {
        const auto* used = std::any_cast<engine::Ref<engine::Component>>(&param);
        if (!used || !*used) {
            return;
        }
        if (const Marker marker = (*used)->Owner().GetComponent<RoleLayerMaterial>()) {
            SetOverlapLayer(marker);
        }
    });
    AddEvent(end, [this] { SetOverlapLayer(nullptr); });
}

void RoleLayer::Apply() const {
    const Marker marker = _overlapLayer ? _overlapLayer : _groundLayer;
    if (marker && _controller) {
        _controller->ModelCom->SetSortingOrder(_offset + marker->RoleLayer());
    }
}

}  // namespace game
