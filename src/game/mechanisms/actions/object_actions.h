#pragma once

// Actions that stage the objects of a level.

#include "game/core/game_state.h"
#include "game/scene/actions/base_action.h"

namespace engine {
class Animator;
}

namespace game {

/// Shows or hides an object. That is saved only if the object has a `SaveObject`.
class SetGameObjectAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetGameObjectAction>& type);

    std::string_view ActionName() const override { return "设置游戏物体显示/隐藏"; }
    std::string ToString() const override;
    std::string ErrorInfo() const override { return _target ? "" : "未设置目标对象"; }
    std::string WaringInfo() const override;
    State DoAction() override;

private:
    engine::Ref<engine::SceneObject> _target;
    bool _isHide = false;
};

/// Plays a state, and waits until it has played through once, or has given way to another.
class PlayAnimationAction final : public BaseAction {
public:
    static void Describe(engine::Type<PlayAnimationAction>& type);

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

}  // namespace game
