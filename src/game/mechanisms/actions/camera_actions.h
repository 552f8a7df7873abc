#pragma once

// Actions that move, shake, shift and bound the view.

#include "engine/animation/ease.h"
#include "engine/math/vector.h"
#include "game/mechanisms/actions/action_bases.h"

namespace engine {
class CameraBrain;
class CameraRig;
}  // namespace engine

namespace game {

class CameraBound;

/// Takes the view to the action's place, and waits until it is there. A later move that cuts it
/// short ends the wait too.
class CameraMoveToTargetAction final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<CameraMoveToTargetAction>& type);

    std::string_view ActionName() const override { return "镜头移动动作"; }
    bool ForceWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_waitFlag.IsDone()); }

private:
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;
    Completion _waitFlag;
};

/// Hands the view back to the role after a move, and waits for that. Without a move it is done.
class CameraResetTargetPositionAction final : public BaseAction {
public:
    static void Describe(engine::Type<CameraResetTargetPositionAction>& type);

    std::string_view ActionName() const override { return "还原移动镜头动作"; }
    bool ForceWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(!_waitFlag.IsDone()); }

private:
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;
    Completion _waitFlag;
};

class CameraShakeAction final : public BaseAction {
public:
    static void Describe(engine::Type<CameraShakeAction>& type);

    std::string_view ActionName() const override { return "摄像机抖动"; }
    State DoAction() override;

private:
    float _duration = 1.0f;
    float _strength = 1.0f;
    int _vibrato = 10;
    float _randomness = 90.0f;
};

/// Shifts the picture by an offset, or so that an object is where the role would be.
class SetCameraOffsetAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetCameraOffsetAction>& type);

    std::string_view ActionName() const override { return "设置摄像机偏移"; }
    State DoAction() override;

private:
    bool _useTransform = false;
    engine::Ref<engine::Transform> _lookTarget;  ///< None takes the offset back.
    engine::Vec2 _offset;
};

/// Allows or forbids the view to lead a walking role, and may take back its lead.
class CmeraOffsetControlAction final : public BaseAction {
public:
    static void Describe(engine::Type<CmeraOffsetControlAction>& type);

    std::string_view ActionName() const override { return "摄像机偏移控制"; }
    State DoAction() override;

private:
    bool _banAutoOffset = false;
    bool _OffsetReset = false;
};

/// Puts the view on the role at once.
class ResetCameraPositionAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "重置摄像机位置"; }
    State DoAction() override;
};

/// Keeps the view within a rectangle of the level from now on.
class SetMapBoundAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetMapBoundAction>& type);

    std::string_view ActionName() const override { return "设置摄像机显示范围"; }
    State DoAction() override;

private:
    engine::Ref<CameraBound> _cameraBound;
};

/// Blends the view to a camera that rides on an object, or back. There is one such camera, which
/// goes with the object it last rode on.
class SetTemCameraAction final : public BaseAction {
public:
    static constexpr std::string_view kCameraName = "TemCamera";
    static constexpr std::string_view kMainCameraName = "MainVirtualCamera";

    static void Describe(engine::Type<SetTemCameraAction>& type);

    std::string_view ActionName() const override { return "控制临时摄像机"; }
    State DoAction() override;

private:
    void TakeView();
    void GiveViewBack();

    bool CameraSet = true;  ///< Clear, it gives the view back.
    engine::Ref<engine::Transform> _CameraTarget;

    engine::Ref<engine::CameraRig> _temVir;
    engine::Ref<engine::CameraBrain> Brain;
};

}  // namespace game
