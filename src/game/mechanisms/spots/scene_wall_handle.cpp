/*
 * Lets a role get onto a wall and off it again at the same spot. The role's current action type
 * picks the direction: Normal leads to StartWall and Wall to EndWall, both when the spot is
 * operated and when OnEnter chooses the prompt. In another action type neither call is made. With
 * the Jump end type the spot also owns a landing marker, which Awake creates hidden, OnEnter shows
 * to a role on the wall and OnExit hides.
 */
#include "game/mechanisms/spots/scene_wall_handle.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/transform.h"
#include "game/entities/role_controller.h"

namespace game {

using ActionType = RoleController::ActionType;

void DescribeEnum(engine::Enum<SceneWallHandle::EndTypeEnum>& type) {
    type.Sequence({"Normal", "Jump"});
}

void SceneWallHandle::Describe(engine::Type<SceneWallHandle>& type) {
    type.Base<MovementSpot>()
        .Field("_triggerTips", &SceneWallHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SceneWallHandle::_triggerTipsTitle)
        .Field("_triggerExitTips", &SceneWallHandle::_triggerExitTips)
        .Field("_triggerExitTipsTitle", &SceneWallHandle::_triggerExitTipsTitle)
        .Field("_isEdit", &SceneWallHandle::_isEdit)
        .Field("_navigationPosition", &SceneWallHandle::_navigationPosition)
        .Field("_jumpTips", &SceneWallHandle::_jumpTips)
        .Field("_path", &SceneWallHandle::_path)
        .Field("_endType", &SceneWallHandle::_endType);
}

void SceneWallHandle::Awake() {
    MovementSpot::Awake();
    // A path that already has a positive Distance is kept; otherwise it is built here, before its
    // EndPoint is used to place the marker.
    if (_path.Distance <= 0.0f) {
        _path.BuildPath();
    }
    if (_jumpTips) {
        _endTips = GameUtil::CreatePrefab(_jumpTips, Owner());
    }
    if (_endTips && IsJump()) {
        _endTips->GetTransform().SetLocalPosition(engine::Vec3(_path.EndPoint, 0.0f));
        _endTips->SetActive(false);
    }
}

engine::Vec2 SceneWallHandle::StartPosition() const {
    return IsJump() ? _path.StartPoint : _navigationPosition;
}

void SceneWallHandle::DoOperation(engine::Ref<RoleController> role) {
    if (role->CurActionType() == ActionType::Wall) {
        role->EndWall(*this);
    } else if (role->CurActionType() == ActionType::Normal) {
        role->StartWall(*this);
    }
}

void SceneWallHandle::OnEnter() {
    const auto role = RoleController::Instance();
    if (!role) {
        return;
    }
    if (role->CurActionType() == ActionType::Normal) {
        // The action is picked on entry, but it runs on whichever role is passed to the callback,
        // not on the one looked up above.
        ShowTips(_triggerTips, _triggerTipsTitle,
                 ForFocusedRole([this](RoleController& role) { role.StartWall(*this); }));
    } else if (role->CurActionType() == ActionType::Wall) {
        ShowTips(_triggerExitTips, _triggerExitTipsTitle,
                 ForFocusedRole([this](RoleController& role) { role.EndWall(*this); }));
        if (IsJump()) {
            SetMarker(_endTips, true);
        }
    }
    ShowOutline();
}

void SceneWallHandle::OnExit() {
    // The action type is not asked here, since it may have changed since the role entered.
    if (IsJump()) {
        SetMarker(_endTips, false);
    }
    HidePrompt();
}

}  // namespace game
