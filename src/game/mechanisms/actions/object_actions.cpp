#include "game/mechanisms/actions/object_actions.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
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
    return _target && !_target->GetComponent<SaveObject>() ? "目标对象未添加保存组件" : "";
}

BaseAction::State SetGameObjectAction::DoAction() {
    if (!_target) {
        return State::Fail;
    }
    _target->SetActive(!_isHide);
    return State::Success;
}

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
    _hasPlayed = false;
    if (_waitCurrentEnd) {
        Watch();
    } else {
        Play();
    }
    if (Wait() && _disableInput) {
        GameState::DisabledInput(_token);
    }
    return State::Success;
}

BaseAction::State PlayAnimationAction::OnUpdate() {
    // An animator that is gone or hidden will never get any further.
    const bool isRunning = _animator && _animator->IsActiveAndEnabled();
    if (isRunning && !_hasPlayed) {
        if (HasWatchedStateEnded()) {
            Play();
        }
        return State::Running;
    }
    if (isRunning && _animator->IsInState(_animation) && !HasWatchedStateEnded()) {
        return State::Running;
    }
    GameState::EnabledInput(_token);
    return State::Success;
}

void PlayAnimationAction::Play() {
    _animator->Play(_animation);
    _hasPlayed = true;
    Watch();
}

void PlayAnimationAction::Watch() {
    constexpr float kNearEnd = 0.98f;

    const engine::AnimatorState state = _animator->CurrentState();
    _watchedState = state.hash;
    _watchedEnd = std::floor(state.normalizedTime) + kNearEnd;
}

bool PlayAnimationAction::HasWatchedStateEnded() const {
    const engine::AnimatorState state = _animator->CurrentState();
    return state.hash != _watchedState || state.normalizedTime >= _watchedEnd;
}

}  // namespace game
