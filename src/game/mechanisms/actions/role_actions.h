#pragma once

#include "game/core/game_state.h"
#include "game/mechanisms/actions/action_bases.h"

namespace game {

// Actions on the characters. One whose entity is not live does nothing, and succeeds.

/// Brings an entity into the level, or moves it there if it is live.
class CreateEntityAction final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<CreateEntityAction>& type);

    std::string_view ActionName() const override { return "创建实体"; }
    State DoAction() override;

private:
    int _entityId = 0;
    bool _useGlobalPosition = false;
    engine::Vec3 _globalPosition;
};

class FollowTargetAction final : public BaseAction {
public:
    static void Describe(engine::Type<FollowTargetAction>& type);

    std::string_view ActionName() const override { return "跟随目标"; }
    std::string ErrorInfo() const override;
    State DoAction() override;

private:
    int _srcEntity = 0;  ///< The follower.
    int _targetEntity = 0;
};

class CancelFollowTargetAction final : public BaseAction {
public:
    static void Describe(engine::Type<CancelFollowTargetAction>& type);

    std::string_view ActionName() const override { return "取消跟随"; }
    std::string WaringInfo() const override { return _srcEntity == 0 ? "目标对象为空" : ""; }
    State DoAction() override;

private:
    int _srcEntity = 0;
};

/// Allows or forbids switching roles from now on, in the levels that allow it.
class SetActiveSwitchRoleAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetActiveSwitchRoleAction>& type);

    std::string_view ActionName() const override { return "设置切换角色开关"; }
    State DoAction() override;

private:
    bool _isActive = false;
};

/// Moves a live entity, or brings it into the level there.
class SetEntityPositionAction final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<SetEntityPositionAction>& type);

    std::string_view ActionName() const override { return "设置实体位置"; }
    State DoAction() override;

private:
    int _entityId = 0;
    bool _useGlobalPosition = false;
    engine::Vec3 _position;
};

/// Takes an entity out of every level. It keeps its record, and can be brought back.
class HideEntityAction final : public BaseAction {
public:
    static void Describe(engine::Type<HideEntityAction>& type);

    std::string_view ActionName() const override { return "隐藏实体"; }
    std::string ErrorInfo() const override { return _entityId == 0 ? "未设置对象" : ""; }
    State DoAction() override;

private:
    int _entityId = 0;
};

/// Puts a live entity below an object of the level, where it stays in the world.
class SetEntityParentAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetEntityParentAction>& type);

    std::string_view ActionName() const override { return "设置实体父对象"; }
    State DoAction() override;

private:
    int _entity = 0;
    engine::Ref<engine::Transform> _parent;
};

/// Hands the player's control to the other role.
class FocusPlayerAction final : public BaseAction {
public:
    static void Describe(engine::Type<FocusPlayerAction>& type);

    std::string_view ActionName() const override { return "设置玩家焦点"; }
    std::string WaringInfo() const override { return _id == 0 ? "未设置玩家焦点" : ""; }
    State DoAction() override;

private:
    int _id = 0;
};

/// Takes the control of a role from the player, or gives it back. All such actions share one
/// token, so any of them gives back what another took.
class AbleInputControl final : public BaseAction {
public:
    static constexpr std::string_view kToken = "AbleInputControl";

    static void Describe(engine::Type<AbleInputControl>& type);

    std::string_view ActionName() const override { return "失控控制"; }
    State DoAction() override;

private:
    bool _IsOpen = false;  ///< Takes control; clear, it gives back both locks.
    int _entityId = 0;
    bool _DisableMove = false;
    bool _DisablePlayer = false;
};

/// Locks the player, or unlocks it. Each action is a token of its own, so what one locked only
/// the same one unlocks.
class SetPlayerOperationAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetPlayerOperationAction>& type);

    std::string_view ActionName() const override { return "玩家操作状态设置"; }
    std::string ToString() const override;
    State DoAction() override;

private:
    bool _isEnable = true;
    Token _token = GameState::CreateToken();
};

}  // namespace game
