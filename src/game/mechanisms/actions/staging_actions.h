#pragma once

#include "game/mechanisms/actions/action_bases.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class RoleController;

// Actions that walk, turn and animate the characters of a scene.

/// Walks a role to the x of its place. It fails if the role is not in the level.
class SetEntityNavigation final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<SetEntityNavigation>& type);

    SetEntityNavigation() = default;
    /// Walks that role to the owner's position plus `offset`.
    SetEntityNavigation(int entityId, engine::Vec3 offset) : _entityId(entityId) {
        SetTargetLocalPosition(offset);
    }

    std::string_view ActionName() const override { return "设置角色导航"; }
    std::string ToString() const override;
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    bool _useRun = false;
    bool _useRoleRun = false;  ///< It runs if the role is running anyway.
    bool _useCurrent = false;  ///< The focused role, whatever `_entityId` says.
    int _entityId = 0;

    Completion _isFinish;
    engine::Ref<RoleController> _role;  ///< One that is gone will never arrive.
};

/// Walks two roles to their places at once, and turns each as it arrives. It fails if the first
/// is not in the level, or the second is not a role; the first walks on.
class SetDoubleEntityNavigation final : public PositionTwoEditSceneAction {
public:
    static void Describe(engine::Type<SetDoubleEntityNavigation>& type);

    std::string_view ActionName() const override { return "设置双角色导航"; }
    std::string ToString() const override { return "操作双角色移动"; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    int _entityId1 = 0;
    bool _useRun1 = false;
    bool _useRoleRun1 = false;
    bool _isLeft1 = false;  ///< Which way it faces on arrival.
    int _entityId2 = 0;
    bool _useRun2 = false;
    bool _useRoleRun2 = false;
    bool _isLeft2 = false;

    Completion _isFinish1;
    Completion _isFinish2;
    engine::Ref<RoleController> _role1;
    engine::Ref<RoleController> _role2;
};

/// It fails if the entity is not in the level.
class SetFaceAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetFaceAction>& type);

    std::string_view ActionName() const override { return "设置朝向"; }
    std::string ErrorInfo() const override { return _entityId == 0 ? "未设置实体" : ""; }
    State DoAction() override;

private:
    int _entityId = 0;
    bool _isLeft = false;
};

class SetPlayerFace final : public BaseAction {
public:
    static void Describe(engine::Type<SetPlayerFace>& type);

    std::string_view ActionName() const override { return "设置玩家朝向"; }
    State DoAction() override;

private:
    bool _isLeft = false;
};

/// Starts a clip over the focused role's standing or walking, and does not wait for it.
class PlayPlayerAnimationAction final : public BaseAction {
public:
    static void Describe(engine::Type<PlayPlayerAnimationAction>& type);

    PlayPlayerAnimationAction() = default;
    PlayPlayerAnimationAction(std::string animationName, bool useSkin)
        : _animationName(std::move(animationName)), _useSkin(useSkin) {}

    std::string_view ActionName() const override { return "播放玩家场景动画"; }
    std::string ToString() const override { return "播放玩家动画 ==> " + _animationName; }
    State DoAction() override;

private:
    std::string _animationName;
    bool _isLoop = false;
    bool _useSkin = false;
};

/// The same for any role.
class PlayEntitySceneAnimationAction final : public BaseAction {
public:
    static void Describe(engine::Type<PlayEntitySceneAnimationAction>& type);

    std::string_view ActionName() const override { return "播放角色场景动画"; }
    State DoAction() override;

private:
    int _entity = 0;
    std::string _animation;
    bool _isLoop = false;
    bool _useSkin = false;
};

/// Dresses the focused role in a skin of its table, or in none.
class SetPlayerSkinAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetPlayerSkinAction>& type);

    std::string ToString() const override;
    State DoAction() override;

private:
    int _skin = 0;  ///< A row of `PlayerSkinConfig`; 0 for the plain look.
};

/// Dresses any role in a skin by its name. The entity must be a role.
class SetEntitySkinAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetEntitySkinAction>& type);

    std::string_view ActionName() const override { return "设置角色皮肤"; }
    State DoAction() override;

private:
    int _entity = 0;
    std::string _skinName;
};

class StopEntitySceneAnimationAction final : public BaseAction {
public:
    static void Describe(engine::Type<StopEntitySceneAnimationAction>& type);

    std::string_view ActionName() const override { return "停止角色场景动画"; }
    State DoAction() override;

private:
    int _entity = 0;
};

class StopPlayerAnimationAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "停止玩家场景动画"; }
    State DoAction() override;
};

/// Stops the roles that walk by the keys.
class StopPlayerMoveAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "停止玩家移动动作"; }
    State DoAction() override;
};

/// Gives a role another clip for walking. The entity must be a role.
class SetSpecialMoveAnimationAction final : public BaseAction {
public:
    enum class OptionEnum { Set, Reset };

    static void Describe(engine::Type<SetSpecialMoveAnimationAction>& type);

    std::string_view ActionName() const override { return "设置特殊移动动画"; }
    State DoAction() override;

private:
    int _entityId = 0;
    OptionEnum _option = OptionEnum::Set;  ///< `Reset` does nothing.
    std::string _animation;
};

void DescribeEnum(engine::Enum<SetSpecialMoveAnimationAction::OptionEnum>& type);

/// Changes a role's walking speed for good.
class ModifySpeedAction final : public BaseAction {
public:
    static void Describe(engine::Type<ModifySpeedAction>& type);

    std::string_view ActionName() const override { return "修改移动速度"; }
    State DoAction() override;

private:
    int _entity = 0;
    float newSpeed = 0.0f;
};

}  // namespace game
