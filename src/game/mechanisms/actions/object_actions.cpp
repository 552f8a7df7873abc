/*
 * Shows, hides, moves, shakes and animates the objects of a level, and switches their colliders.
 * Most of these actions finish within DoAction. Playing an animation and shaking take longer:
 * DoAction starts them and OnUpdate is polled until they end, the first by watching the animator's
 * state, the second by its tween handle. The info methods only build texts about how an action is
 * set up and change nothing.
 */
#include "game/mechanisms/actions/object_actions.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "game/scene/save_object.h"

namespace game {

void SetGameObjectAction::Describe(engine::Type<SetGameObjectAction>& type) {
    type.Base<BaseAction>()
        .Field("_target", &SetGameObjectAction::_target)
        .Field("_isHide", &SetGameObjectAction::_isHide);
}

std::string SetGameObjectAction::ToString() const {
    const std::string name = _target ? _target->Name() : "";
    return _isHide ? fmt::format("隐藏 => {0}", name) : fmt::format("显示 => {0}", name);
}

std::string SetGameObjectAction::WaringInfo() const {
    // No warning without a target, since ErrorInfo speaks for that case.
    return _target && !_target->GetComponent<SaveObject>() ? "目标对象未添加保存组件" : "";
}

// A list may outlive its level; what it was to hide has gone with the level, which is hidden
// enough. A target never set, or one to show that is gone, is still a fault of the list.
bool SetGameObjectAction::IsHidingWhatHasEnded() const {
    return _isHide && !_target && _target.Id() != engine::InstanceId{};
}

std::string SetGameObjectAction::ErrorInfo() const {
    return _target || IsHidingWhatHasEnded() ? "" : "未设置目标对象";
}

BaseAction::State SetGameObjectAction::DoAction() {
    // Comes before the null test, which would otherwise turn this harmless case into a Fail.
    if (IsHidingWhatHasEnded()) {
        return State::Success;
    }
    if (!_target) {
        return State::Fail;
    }
    _target->SetActive(!_isHide);
    return State::Success;
}

// _hasPlayed, the watched state and the input token are left out, being the state of a run and not
// settings.
void PlayAnimationAction::Describe(engine::Type<PlayAnimationAction>& type) {
    type.Base<BaseAction>()
        .Field("_animator", &PlayAnimationAction::_animator)
        .Field("_animation", &PlayAnimationAction::_animation)
        .Field("_disableInput", &PlayAnimationAction::_disableInput)
        .Field("_waitCurrentEnd", &PlayAnimationAction::_waitCurrentEnd);
}

std::string PlayAnimationAction::ToString() const {
    return "[播放动画] " + (_animator ? _animator->Owner().Name() : "空的播放器") + " ==> " +
           _animation;
}

std::string PlayAnimationAction::ErrorInfo() const {
    return !_animator ? "未设置动画组件" : _animation.empty() ? "未设置动画" : "";
}

BaseAction::State PlayAnimationAction::DoAction() {
    // Cleared on each run, or a second run that waits for the current state would take its
    // animation as already played.
    _hasPlayed = false;
    // Here only the state now playing is noted; OnUpdate calls Play once that state has ended.
    if (_waitCurrentEnd) {
        Watch();
    } else {
        Play();
    }
    // Input is held only by an action that waits, because the token is given back in OnUpdate or
    // OnInterrupted. An animation that runs alongside others, such as the one PickUpItemAction
    // adds, leaves input alone.
    if (Wait() && _disableInput) {
        GameState::DisabledInput(_token);
    }
    return State::Success;
}

BaseAction::State PlayAnimationAction::OnUpdate() {
    // An animator that is gone or hidden will never get any further.
    const bool isRunning = _animator && _animator->IsActiveAndEnabled();
    // First phase, reached only with _waitCurrentEnd: the older state is still being watched.
    // Running is returned even in the update that calls Play, so the new animation is first judged
    // in the next one.
    if (isRunning && !_hasPlayed) {
        if (HasWatchedStateEnded()) {
            Play();
        }
        return State::Running;
    }
    // Second phase: the wait lasts while the animator is in the named state and the round noted by
    // Play is not over. A change to another state ends it as well.
    if (isRunning && _animator->IsInState(_animation) && !HasWatchedStateEnded()) {
        return State::Running;
    }
    // Each way to the end passes here, also when the animator has gone, so that input does not
    // stay disabled. It is called even if this run never disabled it.
    GameState::EnabledInput(_token);
    return State::Success;
}

void PlayAnimationAction::Play() {
    _animator->Play(_animation);
    _hasPlayed = true;
    // Watches anew, because the end noted before belongs to the state that was playing until now.
    Watch();
}

void PlayAnimationAction::Watch() {
    constexpr float kNearEnd = 0.98f;

    const engine::AnimatorState state = _animator->CurrentState();
    _watchedState = state.hash;
    // The whole part of normalised time counts finished rounds, the fraction is the place in the
    // present one. A state at 2.3 gets 2 + 0.98 = 2.98 as its end, and one at 0 gets 0.98. A state
    // already at 2.99 counts as ended at once.
    _watchedEnd = std::floor(state.normalizedTime) + kNearEnd;
}

bool PlayAnimationAction::HasWatchedStateEnded() const {
    const engine::AnimatorState state = _animator->CurrentState();
    // The hash is compared first: another state has its own time, which says nothing about the end
    // noted for this one.
    return state.hash != _watchedState || state.normalizedTime >= _watchedEnd;
}

namespace {

std::string UnsavedWarning(const engine::Component* component, std::string_view warning) {
    // A null component gives no warning, as the ErrorInfo of both actions that call this already
    // reports it.
    return component && !component->Owner().GetComponent<SaveObject>() ? std::string(warning) : "";
}

}  // namespace

void ColliderEnableSetAction::Describe(engine::Type<ColliderEnableSetAction>& type) {
    type.Base<BaseAction>()
        .Field("_isEnable", &ColliderEnableSetAction::_isEnable)
        .Field("_collider2D", &ColliderEnableSetAction::_collider2D);
}

std::string ColliderEnableSetAction::ToString() const {
    return "[碰撞器开关设置] " + (_collider2D ? _collider2D->Owner().Name() : "空对象") + " ==> " +
           (_isEnable ? "启用" : "禁用");
}

std::string ColliderEnableSetAction::WaringInfo() const {
    return UnsavedWarning(_collider2D.Get(), "修改对象未添加保存");
}

BaseAction::State ColliderEnableSetAction::DoAction() {
    if (!_collider2D) {
        return State::Fail;
    }
    _collider2D->SetEnabled(_isEnable);
    return State::Success;
}

void SetPositionOneAction::Describe(engine::Type<SetPositionOneAction>& type) {
    type.Base<PositionOneEditSceneAction>().Field("_rectTransform",
                                                  &SetPositionOneAction::_rectTransform);
}

std::string SetPositionOneAction::WaringInfo() const {
    return UnsavedWarning(_rectTransform.Get(), "目标对象未添加保存组件");
}

BaseAction::State SetPositionOneAction::DoAction() {
    if (!_rectTransform) {
        return State::Fail;
    }
    _rectTransform->SetPosition(TargetPosition());
    return State::Success;
}

void SetPositionTransformAction::Describe(engine::Type<SetPositionTransformAction>& type) {
    type.Base<BaseAction>()
        .Field("_srcTransform", &SetPositionTransformAction::_srcTransform)
        .Field("_targetTransform", &SetPositionTransformAction::_targetTransform);
}

std::string SetPositionTransformAction::ErrorInfo() const {
    return !_srcTransform ? "未设置源组件" : !_targetTransform ? "未设置目标组件" : "";
}

BaseAction::State SetPositionTransformAction::DoAction() {
    // The cut to Vec2 drops the z of the target, so only x and y are taken over.
    _srcTransform->SetPosition(engine::Vec2(_targetTransform->Position()));
    return State::Success;
}

void ShakeGameObjectAction::Describe(engine::Type<ShakeGameObjectAction>& type) {
    type.Base<BaseAction>()
        .Field("_target", &ShakeGameObjectAction::_target)
        .Field("_duration", &ShakeGameObjectAction::_duration)
        .Field("_strength", &ShakeGameObjectAction::_strength)
        .Field("_vibrato", &ShakeGameObjectAction::_vibrato)
        .Field("_randomness", &ShakeGameObjectAction::_randomness);
}

BaseAction::State ShakeGameObjectAction::DoAction() {
    // A missing target is only a warning for this action, not an error, so the list carries on.
    if (!_target) {
        return State::Success;
    }
    // The tween lives with the object, and must not keep the action alive.
    const std::weak_ptr<ShakeGameObjectAction> self =
        std::static_pointer_cast<ShakeGameObjectAction>(shared_from_this());
    // The tween starts from _offset and not from the object's real position. Once the action is
    // gone it reads zero.
    const auto get = [self] {
        const auto action = self.lock();
        return action ? engine::Vec2(action->_offset) : engine::Vec2();
    };
    const auto set = [self, target = _target](engine::Vec2 offset) {
        if (const auto action = self.lock()) {
            // Only x and y are shaken; z keeps the value already in _offset. If the action has
            // gone, the object is no longer moved.
            action->_offset = engine::Vec3(offset, action->_offset.z);
            target->SetLocalPosition(action->_offset);
        }
    };
    // Ends the shake of an earlier run first, or two tweens would write the same _offset and pull
    // the object between them.
    _tween.Kill();
    _tween = engine::Shake(
        *_target, get, set,
        {.strength = engine::Vec2(_strength), .vibrato = _vibrato, .randomness = _randomness},
        {.seconds = _duration});
    return State::Success;
}

void SetAnimatorTriggerAction::Describe(engine::Type<SetAnimatorTriggerAction>& type) {
    type.Base<BaseAction>()
        .Field("_animator", &SetAnimatorTriggerAction::_animator)
        .Field("_triggerName", &SetAnimatorTriggerAction::_triggerName);
}

std::string SetAnimatorTriggerAction::ErrorInfo() const {
    return !_animator ? "动画播放器为空" : _triggerName.empty() ? "动画Trigger为空" : "";
}

BaseAction::State SetAnimatorTriggerAction::DoAction() {
    _animator->SetTrigger(_triggerName);
    return State::Success;
}

}  // namespace game
