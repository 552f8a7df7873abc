#pragma once

// Actions that stage the objects of a level.

#include "engine/animation/tween.h"
#include "engine/math/vector.h"
#include "game/core/game_state.h"
#include "game/mechanisms/actions/action_bases.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

/// Shows or hides an object. That is saved only if the object has a `SaveObject`.
class SetGameObjectAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetGameObjectAction>& type);

    std::string_view ActionName() const override { return "设置游戏物体显示/隐藏"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override;
    std::string WaringInfo() const override;
    State DoAction() override;

private:
    bool IsHidingWhatHasEnded() const;

    engine::Ref<engine::SceneObject> _target;
    bool _isHide = false;
};

/// Plays a state, and waits until it has played through once, or has given way to another.
class PlayAnimationAction final : public BaseAction {
public:
    static void Describe(engine::Type<PlayAnimationAction>& type);

    PlayAnimationAction() = default;
    PlayAnimationAction(engine::Ref<engine::Animator> animator, std::string animation)
        : _animator(animator), _animation(std::move(animation)) {}

    std::string_view ActionName() const override { return "播放动画"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override;
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;
    void OnInterrupted() override { GameState::EnabledInput(_token); }

private:
    void Play();
    /// Notes the state that is playing, and where its present round ends.
    void Watch();
    bool HasWatchedStateEnded() const;

    engine::Ref<engine::Animator> _animator;
    std::string _animation;
    bool _disableInput = true;     ///< While it waits.
    bool _waitCurrentEnd = false;  ///< What is playing may finish its round first.

    bool _hasPlayed = false;
    int _watchedState = 0;
    float _watchedEnd = 0.0f;  ///< In normalised time.
    Token _token = GameState::CreateToken();
};

/// Switches a collider on or off, to open a way or to close it.
class ColliderEnableSetAction final : public BaseAction {
public:
    static void Describe(engine::Type<ColliderEnableSetAction>& type);

    std::string_view ActionName() const override { return "碰撞器开关设置"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override { return _collider2D ? "" : "未添加目标组件"; }
    std::string WaringInfo() const override;
    State DoAction() override;

private:
    bool _isEnable = true;
    engine::Ref<engine::Collider> _collider2D;
};

/// Puts an object at the action's place.
class SetPositionOneAction final : public PositionOneEditSceneAction {
public:
    static void Describe(engine::Type<SetPositionOneAction>& type);

    std::string_view ActionName() const override { return "设置位置(Game)"; }
    std::string ErrorInfo() const override { return _rectTransform ? "" : "未设置组件位置"; }
    std::string WaringInfo() const override;
    State DoAction() override;

private:
    engine::Ref<engine::Transform> _rectTransform;
};

/// Puts one object where another is, at its own depth.
class SetPositionTransformAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetPositionTransformAction>& type);

    std::string_view ActionName() const override { return "设置位置"; }
    std::string ErrorInfo() const override;
    State DoAction() override;

private:
    engine::Ref<engine::Transform> _srcTransform;
    engine::Ref<engine::Transform> _targetTransform;
};

/// Shakes an object about the local place where its last shake left it, which is at first the
/// origin of its parent, not where it stands.
class ShakeGameObjectAction final : public BaseAction {
public:
    static void Describe(engine::Type<ShakeGameObjectAction>& type);

    std::string_view ActionName() const override { return "对象抖动"; }
    std::string WaringInfo() const override { return _target ? "" : "未设置对象"; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(bool(_tween)); }

private:
    engine::Ref<engine::Transform> _target;
    float _duration = 1.0f;
    float _strength = 1.0f;
    int _vibrato = 10;
    float _randomness = 90.0f;

    engine::TweenHandle _tween;
    engine::Vec3 _offset;
};

class SetAnimatorTriggerAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetAnimatorTriggerAction>& type);

    std::string_view ActionName() const override { return "设置动画触发器"; }
    std::string ErrorInfo() const override;
    State DoAction() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _triggerName;
};

}  // namespace game
