/*
 * Declares actions that carry a name and perhaps some data, but override neither DoAction nor
 * OnUpdate, so a list that runs them gets only what their base does. Those built on Obsolete also
 * report an error.
 */
#pragma once

// Actions that levels may hold, and that do nothing.

#include "game/mechanisms/actions/action_bases.h"

namespace game {

class RemarkAction final : public BaseAction {
public:
    static void Describe(engine::Type<RemarkAction>& type);

    std::string_view ActionName() const override { return "备注"; }

private:
    // Text for whoever reads the list; nothing in the class uses it.
    std::string _remark;
};

class ChangeRunModeAction final : public BaseAction {
public:
    static void Describe(engine::Type<ChangeRunModeAction>& type);

    std::string_view ActionName() const override { return "切换走路状态"; }

    bool changeToRun = false;
};

class MotorHapticsAction final : public BaseAction {
public:
    static void Describe(engine::Type<MotorHapticsAction>& type);

    std::string_view ActionName() const override { return "手柄震动控制"; }

    bool open = true;
    float low = 1.0f;
    float high = 1.0f;
};

/// An action that may only stand in a list disabled.
template <class Base = BaseAction>
class Obsolete : public Base {
public:
    // Final, so no derived action can clear the error, and never empty, so it is reported however
    // the fields are set.
    std::string ErrorInfo() const final { return "过时动作"; }
};

// Holds the fields the ladder actions have in common, and leaves ActionName to them.
class ObsoleteLadderAction : public Obsolete<> {
public:
    static void Describe(engine::Type<ObsoleteLadderAction>& type);

private:
    engine::Ref<engine::SceneObject> _targetLadder;
    int _entityId = 0;
};

struct ClimeLadderAction final : ObsoleteLadderAction {
    std::string_view ActionName() const override { return "开始爬梯子"; }
};

struct LeaveLadderAction final : ObsoleteLadderAction {
    std::string_view ActionName() const override { return "离开梯子"; }
};

struct ClimeWallAction final : Obsolete<> {
    std::string_view ActionName() const override { return "开始爬墙"; }
};

struct LeaveWallAction final : Obsolete<> {
    std::string_view ActionName() const override { return "离开墙面"; }
};

// Built on the positioned base instead of the default BaseAction, so it keeps what that base
// holds.
struct SetCameraPositionAction final : Obsolete<PositionOneEditSceneAction> {
    std::string_view ActionName() const override { return "设置摄像机位置"; }
};

struct SetPlayerBlockModeAction final : Obsolete<> {
    std::string_view ActionName() const override { return "设置玩家屏蔽操作"; }
};

}  // namespace game
