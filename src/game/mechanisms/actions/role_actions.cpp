/*
 * Applies level actions to characters and to the player's control over them. Each DoAction does
 * its work in one call and returns Success, even when it finds nothing to act on, so a sequence is
 * not stopped by an absent role. Entities are named by id and looked up when the action runs,
 * through RoleController or GameManager, so no reference to one is kept between runs. The control
 * actions work with tokens in GameState: a lock is taken and given back under the same token.
 */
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
    // The position comes either from the typed coordinates or from the base class's
    // TargetPosition, which is evaluated only when _useGlobalPosition is clear.
    GameManager::Instance().CreateEntity(_entityId,
                                         _useGlobalPosition ? _globalPosition : TargetPosition());
    return State::Success;
}

void FollowTargetAction::Describe(engine::Type<FollowTargetAction>& type) {
    type.Base<BaseAction>()
        .Field("_srcEntity", &FollowTargetAction::_srcEntity)
        .Field("_targetEntity", &FollowTargetAction::_targetEntity);
}

// Reports one problem at a time, the source first: with both ids 0 only the missing source is
// named.
std::string FollowTargetAction::ErrorInfo() const {
    if (_srcEntity == 0) {
        return "未设置源实体";
    }
    return _targetEntity == 0 ? "未设置目标实体" : "";
}

BaseAction::State FollowTargetAction::DoAction() {
    const auto follower = RoleController::Find(_srcEntity);
    // Both roles must be live at this moment, or no following starts. The target is only checked
    // here; the follower is given its id, not the object found.
    if (follower && RoleController::Find(_targetEntity)) {
        follower->FollowTarget(_targetEntity);
    }
    return State::Success;
}

void CancelFollowTargetAction::Describe(engine::Type<CancelFollowTargetAction>& type) {
    type.Base<BaseAction>().Field("_srcEntity", &CancelFollowTargetAction::_srcEntity);
}

BaseAction::State CancelFollowTargetAction::DoAction() {
    // Only the follower is looked up, so following can be cancelled after the target has gone.
    if (const auto follower = RoleController::Find(_srcEntity)) {
        follower->CancelFollowTarget();
    }
    return State::Success;
}

void SetActiveSwitchRoleAction::Describe(engine::Type<SetActiveSwitchRoleAction>& type) {
    type.Base<BaseAction>().Field("_isActive", &SetActiveSwitchRoleAction::_isActive);
}

BaseAction::State SetActiveSwitchRoleAction::DoAction() {
    // With no current world the setting is dropped, not kept for a later one.
    if (const auto world = GameManager::Instance().CurrentWorld()) {
        world->SetActiveSwitchRole(_isActive);
    }
    return State::Success;
}

void SetEntityPositionAction::Describe(engine::Type<SetEntityPositionAction>& type) {
    type.Base<PositionOneEditSceneAction>()
        .Field("_entityId", &SetEntityPositionAction::_entityId)
        .Field("_useGlobalPosition", &SetEntityPositionAction::_useGlobalPosition)
        .Field("_position", &SetEntityPositionAction::_position);
}

BaseAction::State SetEntityPositionAction::DoAction() {
    // The same call as in CreateEntityAction, since GameManager both creates an entity and moves a
    // live one. A change to CreateEntity therefore affects both actions.
    GameManager::Instance().CreateEntity(_entityId,
                                         _useGlobalPosition ? _position : TargetPosition());
    return State::Success;
}

void HideEntityAction::Describe(engine::Type<HideEntityAction>& type) {
    type.Base<BaseAction>().Field("_entityId", &HideEntityAction::_entityId);
}

BaseAction::State HideEntityAction::DoAction() {
    GameManager::Instance().HideEntity(_entityId);
    return State::Success;
}

void SetEntityParentAction::Describe(engine::Type<SetEntityParentAction>& type) {
    type.Base<BaseAction>()
        .Field("_entity", &SetEntityParentAction::_entity)
        .Field("_parent", &SetEntityParentAction::_parent);
}

BaseAction::State SetEntityParentAction::DoAction() {
    if (const auto entity = GameManager::Instance().FindEntityInstance(_entity)) {
        // An empty _parent is passed on as a null parent, so the action can also detach the entity
        // from its present one.
        entity->Owner().SetParent(_parent ? &_parent->Owner() : nullptr);
    }
    return State::Success;
}

void FocusPlayerAction::Describe(engine::Type<FocusPlayerAction>& type) {
    type.Base<BaseAction>().Field("_id", &FocusPlayerAction::_id);
}

BaseAction::State FocusPlayerAction::DoAction() {
    const auto world = GameManager::Instance().CurrentWorld();
    // Id 0 means that no role was chosen. It is skipped here and shown only as a warning by
    // WaringInfo.
    if (_id != 0 && world) {
        world->SetFocusPlayer(_id, /*sendEvt=*/true);
    }
    return State::Success;
}

void AbleInputControl::Describe(engine::Type<AbleInputControl>& type) {
    type.Base<BaseAction>()
        .Field("_IsOpen", &AbleInputControl::_IsOpen)
        .Field("_entityId", &AbleInputControl::_entityId)
        .Field("_DisableMove", &AbleInputControl::_DisableMove)
        .Field("_DisablePlayer", &AbleInputControl::_DisablePlayer);
}

BaseAction::State AbleInputControl::DoAction() {
    // Built from the constant text on each run, which is how separate actions come to hold the
    // same token.
    const Token token{std::string(kToken)};
    if (!_IsOpen) {
        // Giving back ignores _DisableMove and _DisablePlayer and releases both locks. The move
        // lock is released for _entityId, so this must be the id that the locking action used; the
        // player lock takes the token alone.
        GameState::EnabledMove(token, _entityId);
        GameState::EnabledPlayer(token);
        return State::Success;
    }
    // The two locks are independent. With both flags clear a closing action locks nothing and
    // still succeeds.
    if (_DisableMove) {
        GameState::DisabledMove(token, _entityId);
    }
    if (_DisablePlayer) {
        GameState::DisabledPlayer(token);
    }
    return State::Success;
}

void SetPlayerOperationAction::Describe(engine::Type<SetPlayerOperationAction>& type) {
    type.Base<BaseAction>().Field("_isEnable", &SetPlayerOperationAction::_isEnable);
}

std::string SetPlayerOperationAction::ToString() const {
    return std::string("[玩家操作状态设置] ") + (_isEnable ? "启用" : "禁用");
}

BaseAction::State SetPlayerOperationAction::DoAction() {
    // Uses the action's own _token, not the shared one of AbleInputControl, so neither kind of
    // action releases a lock taken by the other.
    if (_isEnable) {
        GameState::EnabledPlayer(_token);
    } else {
        GameState::DisabledPlayer(_token);
    }
    return State::Success;
}

}  // namespace game
