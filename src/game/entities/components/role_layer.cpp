/*
 * Chooses a role's sorting order from markers on the scenery and on what the role uses. Events set
 * the overlap marker, Update sets the ground marker and the work state, and all of them lead to
 * Apply, which writes the order to the model.
 */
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
    // The marker is stored even while the flag is set, so SetDisableFlag(false) can apply the
    // latest one.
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
        // Read before Apply can change it, as this is the order to return to where no marker says.
        _ownOrder = _controller->ModelCom->SortingOrder();
        OverlapBetween(EntityEventList::StartLadder, EntityEventList::EndLadder);
        OverlapBetween(EntityEventList::StairsStart, EntityEventList::StairsEnd);
        OverlapBetween(EntityEventList::StartJump, EntityEventList::EndJump);
    }
}

void RoleLayer::Update() {
    if (!_controller) {
        return;
    }
    if (_probe.Update(*_controller->PhysicCom->Collider())) {
        const auto ground = _probe.Ground();
        SetGroundLayer(ground ? ground->GetComponent<RoleLayerMaterial>() : nullptr);
    }
    if (const bool atWork = IsAtWork(); atWork != _atWork) {
        _atWork = atWork;
        Apply();
    }
}

bool RoleLayer::IsAtWork() const {
    using Type = RoleController::ActionType;
    const Type action = _controller->CurActionType();
    return action == Type::SceneQTE || action == Type::SceneHandle || action == Type::PushBox;
}

void RoleLayer::OverlapBetween(EntityEventList start, EntityEventList end) {
    AddEvent(start, [this](const EventParam& param) {
        const auto* used = std::any_cast<engine::Ref<engine::Component>>(&param);
        // The cast gives null unless the payload holds exactly this Ref type. Without a payload or
        // a marker on the object, the overlap stays as it was.
        if (!used || !*used) {
            return;
        }
        if (const Marker marker = (*used)->Owner().GetComponent<RoleLayerMaterial>()) {
            SetOverlapLayer(marker);
        }
    });
    AddEvent(end, [this] { SetOverlapLayer(nullptr); });
}

void RoleLayer::Apply() {
    // Enough to pass the other role's offset.
    constexpr int kAtWorkRaise = 2;
    // What the role uses outranks the ground it stands on.
    const Marker marker = _overlapLayer ? _overlapLayer : _groundLayer;
    // Where no marker says, the order is another's to set, unless work has raised it.
    if (!_controller || (!marker && !_atWork && !_raised)) {
        return;
    }
    // With an offset of 1 and a marker at 10, the order is 11, and 13 while at work.
    const int order = marker ? _offset + marker->RoleLayer() : _ownOrder;
    // When work ends where there is no marker, the old value has let this call through to restore
    // _ownOrder; clearing it then leaves the order alone.
    _raised = _atWork;
    _controller->ModelCom->SetSortingOrder(order + (_atWork ? kAtWorkRaise : 0));
}

}  // namespace game
