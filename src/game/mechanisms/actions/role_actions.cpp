#include "game/mechanisms/actions/role_actions.h"

#include "engine/object/describe.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void CreateEntityAction::Describe(engine::Type<CreateEntityAction>& type) {
    type.Base<PositionOneEditSceneAction>()
        .Field("_entityId", &CreateEntityAction::_entityId)
        .Field("_useGlobalPosition", &CreateEntityAction::_useGlobalPosition)
        .Field("_globalPosition", &CreateEntityAction::_globalPosition);
}

BaseAction::State CreateEntityAction::DoAction() {
    GameManager::Instance().CreateEntity(_entityId,
                                         _useGlobalPosition ? _globalPosition : TargetPosition());
    return State::Success;
}

void FollowTargetAction::Describe(engine::Type<FollowTargetAction>& type) {
    type.Base<BaseAction>()
        .Field("_srcEntity", &FollowTargetAction::_srcEntity)
        .Field("_targetEntity", &FollowTargetAction::_targetEntity);
}

std::string FollowTargetAction::ErrorInfo() const {
    if (_srcEntity == 0) {
        return "未设置源实体";
    }
    return _targetEntity == 0 ? "未设置目标实体" : "";
}

BaseAction::State FollowTargetAction::DoAction() {
    const auto follower = RoleController::Find(_srcEntity);
    if (follower && RoleController::Find(_targetEntity)) {
        follower->FollowTarget(_targetEntity);
    }
    return State::Success;
}

void CancelFollowTargetAction::Describe(engine::Type<CancelFollowTargetAction>& type) {
    type.Base<BaseAction>().Field("_srcEntity", &CancelFollowTargetAction::_srcEntity);
}

BaseAction::State CancelFollowTargetAction::DoAction() {
    if (const auto follower = RoleController::Find(_srcEntity)) {
        follower->CancelFollowTarget();
    }
    return State::Success;
}

void SetActiveSwitchRoleAction::Describe(engine::Type<SetActiveSwitchRoleAction>& type) {
    type.Base<BaseAction>().Field("_isActive", &SetActiveSwitchRoleAction::_isActive);
}

BaseAction::State SetActiveSwitchRoleAction::DoAction() {
    if (const auto world = GameManager::Instance().CurrentWorld()) {
        world->SetActiveSwitchRole(_isActive);
    }
    return State::Success;
}

}  // namespace game
