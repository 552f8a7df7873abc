#pragma once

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

}  // namespace game
