#pragma once

#include "game/mechanisms/actions/action_bases.h"

namespace game {

// Actions that walk, turn and animate the characters of a scene.

/// Walks a role to the x of its place. It fails if the role is not in the level.
class SetEntityNavigation final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<SetEntityNavigation>& type);

    std::string_view ActionName() const override { return "设置角色导航"; }
    std::string ToString() const override;
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(Wait() && !_isFinish); }

private:
    bool _useRun = false;
    bool _useRoleRun = false;  ///< It runs if the role is running anyway.
    bool _useCurrent = false;  ///< The focused role, whatever `_entityId` says.
    int _entityId = 0;
    bool _isFinish = false;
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

}  // namespace game
