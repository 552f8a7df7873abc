/*
 * Carries out the scripted staging of characters: walking, turning, playing or stopping clips, and
 * changing skin or speed. Each `DoAction` looks up its role afresh, by entity id or as the focused
 * role, and hands it the described fields; `StopPlayerMoveAction` sends an event instead. The
 * navigation actions go on after `DoAction`: the walk's callback completes a `Completion`, which
 * `OnUpdate` polls while waiting is asked for. A missing target can fail the navigation actions
 * and `SetFaceAction`, while the others that test for one do nothing and report success.
 */
#include "game/mechanisms/actions/staging_actions.h"

#include "engine/object/describe.h"
#include "game/core/events/event_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/entities/components/property_component.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

// Faces the role left with -1 or right with 1. An empty reference is skipped, so callers may pass
// the result of a lookup, or a role held since a walk began, without testing it.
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
    // An id without a row still gives a readable text: for 42 it ends in `==> [42] Null`.
    const std::string entity =
        row ? fmt::format("[{0}] {1}", _entityId, row->name) : fmt::format("[{0}] Null", _entityId);
    return fmt::format("[{}] ==> {}", ActionName(), entity);
}

BaseAction::State SetEntityNavigation::DoAction() {
    // Closes the wait of an earlier run first, so that this happens even when the lookup below
    // fails.
    _isFinish.End();
    _role = _useCurrent ? RoleController::Instance() : RoleController::Find(_entityId);
    if (!_role) {
        return State::Fail;
    }
    // `Begin` runs while the arguments are built, so a callback made from within `StartNavigation`
    // already finds the wait open. The flag passed to the callback is ignored: a walk reported as
    // not arrived ends the wait as well.
    _role->StartNavigation(
        TargetPosition().x, _useRun, [arrive = _isFinish.Begin()](bool /*arrived*/) { arrive(); },
        _useRoleRun);
    return State::Success;
}

BaseAction::State SetEntityNavigation::OnUpdate() {
    // Without waiting the action is over at once and the walk is left to itself. With it, the
    // action lasts until the callback comes or the role is gone.
    return RunningWhile(Wait() && !_isFinish.IsDone() && _role);
}

void SetDoubleEntityNavigation::Describe(engine::Type<SetDoubleEntityNavigation>& type) {
    type.Base<PositionTwoEditSceneAction>()
        .Field("_entityId1", &SetDoubleEntityNavigation::_entityId1)
        .Field("_useRun1", &SetDoubleEntityNavigation::_useRun1)
        .Field("_useRoleRun1", &SetDoubleEntityNavigation::_useRoleRun1)
        .Field("_isLeft1", &SetDoubleEntityNavigation::_isLeft1)
        .Field("_entityId2", &SetDoubleEntityNavigation::_entityId2)
        .Field("_useRun2", &SetDoubleEntityNavigation::_useRun2)
        .Field("_useRoleRun2", &SetDoubleEntityNavigation::_useRoleRun2)
        .Field("_isLeft2", &SetDoubleEntityNavigation::_isLeft2);
}

namespace {

/// Sends a role to a place, to face one way there.
void WalkAndTurn(const engine::Ref<RoleController>& role, float x, bool useRun, bool useRoleRun,
                 bool toLeft, Completion& finish) {
    // The lambda keeps its own reference to the role and the callback from `Begin`, not `finish`
    // itself. The wait ends before the turn, which is made whatever the flag says; if the role is
    // gone by then, `Turn` skips it.
    role->StartNavigation(
        x, useRun,
        [arrive = finish.Begin(), role, toLeft](bool /*arrived*/) {
            arrive();
            Turn(role, toLeft);
        },
        useRoleRun);
}

}  // namespace

BaseAction::State SetDoubleEntityNavigation::DoAction() {
    _isFinish1.End();
    _isFinish2.End();
    // Only the first entity is checked for being in the level. If it is there without a role, its
    // walk is skipped and the second can still go; `OnUpdate` counts the empty `_role1` as not
    // walking.
    if (!GameManager::Instance().FindEntityInstance(_entityId1)) {
        return State::Fail;
    }
    _role1 = RoleController::Find(_entityId1);
    if (_role1) {
        WalkAndTurn(_role1, TargetPosition1().x, _useRun1, _useRoleRun1, _isLeft1, _isFinish1);
    }
    _role2 = RoleController::Find(_entityId2);
    if (!_role2) {
        return State::Fail;
    }
    WalkAndTurn(_role2, TargetPosition2().x, _useRun2, _useRoleRun2, _isLeft2, _isFinish2);
    return State::Success;
}

BaseAction::State SetDoubleEntityNavigation::OnUpdate() {
    // Each walk is judged by itself, so the slower one decides: with the first arrived and the
    // second under way the action keeps running.
    const bool isWalking1 = !_isFinish1.IsDone() && _role1;
    const bool isWalking2 = !_isFinish2.IsDone() && _role2;
    return RunningWhile(Wait() && (isWalking1 || isWalking2));
}

void SetFaceAction::Describe(engine::Type<SetFaceAction>& type) {
    type.Base<BaseAction>()
        .Field("_entityId", &SetFaceAction::_entityId)
        .Field("_isLeft", &SetFaceAction::_isLeft);
}

BaseAction::State SetFaceAction::DoAction() {
    // An entity that is in the level but yields no role passes this test; nothing turns, and the
    // action still succeeds.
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

void SetPlayerSkinAction::Describe(engine::Type<SetPlayerSkinAction>& type) {
    type.Base<BaseAction>().Field("_skin", &SetPlayerSkinAction::_skin);
}

std::string SetPlayerSkinAction::ToString() const {
    return fmt::format("[设置玩家皮肤] {0}", _skin);
}

BaseAction::State SetPlayerSkinAction::DoAction() {
    const auto row = ConfigMgr::Instance().GetConfig<PlayerSkinConfig>(_skin);
    // An id without a row is no failure: the role gets the fallback name, and the action succeeds.
    RoleController::Instance()->SetSkin(row ? row->skin_name : "");
    return State::Success;
}

void SetEntitySkinAction::Describe(engine::Type<SetEntitySkinAction>& type) {
    type.Base<BaseAction>()
        .Field("_entity", &SetEntitySkinAction::_entity)
        .Field("_skinName", &SetEntitySkinAction::_skinName);
}

BaseAction::State SetEntitySkinAction::DoAction() {
    if (const auto entity = GameManager::Instance().FindEntityInstance(_entity)) {
        entity->Owner().GetComponent<RoleController>()->SetSkin(_skinName);
    }
    return State::Success;
}

void StopEntitySceneAnimationAction::Describe(engine::Type<StopEntitySceneAnimationAction>& type) {
    type.Base<BaseAction>().Field("_entity", &StopEntitySceneAnimationAction::_entity);
}

BaseAction::State StopEntitySceneAnimationAction::DoAction() {
    if (const auto role = RoleController::Find(_entity)) {
        // Only the gesture layer is stopped; this call leaves the other layers alone.
        role->StopAnimation(RoleController::kGestureLayer);
    }
    return State::Success;
}

BaseAction::State StopPlayerAnimationAction::DoAction() {
    if (const auto role = RoleController::Instance()) {
        role->StopAnimation(RoleController::kGestureLayer);
    }
    return State::Success;
}

BaseAction::State StopPlayerMoveAction::DoAction() {
    // No role is picked here: the listeners of the event do the stopping, and success means only
    // that it was sent.
    EventMgr::Send(EventList::StopMove);
    return State::Success;
}

void DescribeEnum(engine::Enum<SetSpecialMoveAnimationAction::OptionEnum>& type) {
    // Names are matched to the enumerators by position, `Set` first, so both lists must keep the
    // same order.
    type.Sequence({"Set", "Reset"});
}

void SetSpecialMoveAnimationAction::Describe(engine::Type<SetSpecialMoveAnimationAction>& type) {
    type.Base<BaseAction>()
        .Field("_entityId", &SetSpecialMoveAnimationAction::_entityId)
        .Field("_option", &SetSpecialMoveAnimationAction::_option)
        .Field("_animation", &SetSpecialMoveAnimationAction::_animation);
}

BaseAction::State SetSpecialMoveAnimationAction::DoAction() {
    if (const auto entity = GameManager::Instance().FindEntityInstance(_entityId)) {
        const auto role = entity->Owner().GetComponent<RoleController>();
        if (_option == OptionEnum::Set) {
            role->SpecialMoveAnimation = _animation;
        }
    }
    return State::Success;
}

void ModifySpeedAction::Describe(engine::Type<ModifySpeedAction>& type) {
    type.Base<BaseAction>()
        .Field("_entity", &ModifySpeedAction::_entity)
        .Field("newSpeed", &ModifySpeedAction::newSpeed);
}

BaseAction::State ModifySpeedAction::DoAction() {
    if (const auto role = RoleController::Find(_entity)) {
        // The old speed is not kept here, so going back to it takes another action that holds the
        // old value.
        role->PropertyCom->ChangeMainMoveSpeed(newSpeed);
    }
    return State::Success;
}

}  // namespace game
