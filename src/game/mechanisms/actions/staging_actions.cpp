#include "game/mechanisms/actions/staging_actions.h"

#include "engine/object/describe.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

void Turn(engine::Ref<RoleController> role, bool toLeft) {
    if (role) {
        role->SetFace(toLeft ? -1 : 1, /*force=*/true);
    }
}

void PlayGesture(engine::Ref<RoleController> role, std::string_view clip, bool useSkin, bool loop) {
    if (role) {
        role->PlayAnimation(clip, useSkin, loop, /*autoDestroy=*/true);
    }
}

}  // namespace

void SetEntityNavigation::Describe(engine::Type<SetEntityNavigation>& type) {
    type.Base<PositionOneEditSceneAction>()
        .Field("_useRun", &SetEntityNavigation::_useRun)
        .Field("_useRoleRun", &SetEntityNavigation::_useRoleRun)
        .Field("_useCurrent", &SetEntityNavigation::_useCurrent)
        .Field("_entityId", &SetEntityNavigation::_entityId);
}

std::string SetEntityNavigation::ToString() const {
    if (_useCurrent) {
        return std::string(ActionName());
    }
    const auto row = ConfigMgr::Instance().GetConfig<EntityConfig>(_entityId);
    return fmt::format("[{}] ==> [{}] {}", ActionName(), _entityId, row ? row->name : "Null");
}

BaseAction::State SetEntityNavigation::DoAction() {
    const auto role = _useCurrent ? RoleController::Instance() : RoleController::Find(_entityId);
    _isFinish = !role;
    if (!role) {
        return State::Fail;
    }
    const auto onEnd = [finish = Setter(_isFinish, true)](bool /*arrived*/) { finish(); };
    role->StartNavigation(TargetPosition().x, _useRun, onEnd, _useRoleRun);
    return State::Success;
}

void SetFaceAction::Describe(engine::Type<SetFaceAction>& type) {
    type.Base<BaseAction>()
        .Field("_entityId", &SetFaceAction::_entityId)
        .Field("_isLeft", &SetFaceAction::_isLeft);
}

BaseAction::State SetFaceAction::DoAction() {
    if (!GameManager::Instance().FindEntityInstance(_entityId)) {
        return State::Fail;
    }
    Turn(RoleController::Find(_entityId), _isLeft);
    return State::Success;
}

void SetPlayerFace::Describe(engine::Type<SetPlayerFace>& type) {
    type.Base<BaseAction>().Field("_isLeft", &SetPlayerFace::_isLeft);
}

BaseAction::State SetPlayerFace::DoAction() {
    Turn(RoleController::Instance(), _isLeft);
    return State::Success;
}

void PlayPlayerAnimationAction::Describe(engine::Type<PlayPlayerAnimationAction>& type) {
    type.Base<BaseAction>()
        .Field("_animationName", &PlayPlayerAnimationAction::_animationName)
        .Field("_isLoop", &PlayPlayerAnimationAction::_isLoop)
        .Field("_useSkin", &PlayPlayerAnimationAction::_useSkin);
}

BaseAction::State PlayPlayerAnimationAction::DoAction() {
    PlayGesture(RoleController::Instance(), _animationName, _useSkin, _isLoop);
    return State::Success;
}

void PlayEntitySceneAnimationAction::Describe(engine::Type<PlayEntitySceneAnimationAction>& type) {
    type.Base<BaseAction>()
        .Field("_entity", &PlayEntitySceneAnimationAction::_entity)
        .Field("_animation", &PlayEntitySceneAnimationAction::_animation)
        .Field("_isLoop", &PlayEntitySceneAnimationAction::_isLoop)
        .Field("_useSkin", &PlayEntitySceneAnimationAction::_useSkin);
}

BaseAction::State PlayEntitySceneAnimationAction::DoAction() {
    PlayGesture(RoleController::Find(_entity), _animation, _useSkin, _isLoop);
    return State::Success;
}

}  // namespace game
